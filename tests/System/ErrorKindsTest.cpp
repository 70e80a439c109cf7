// The platform's error tree as its catchers see it: internal errors of the services, the mechanical
// modeller's internal errors (decoding among them), the topology's input errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZOVError.h"
#include "ZOVMfErrInternalError.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVPrtErrors.h"
#include "ZOVTopOperatorErrors.h"

namespace {

// Checks that an error's place in the class tree is the same whether asked by name or found by a
// catch clause. A table pairs a factory for each error with the families it should belong to; the
// test queries the new object, then raises it and sees which clause takes it. Errors travel as
// pointers and the catcher releases them with Flush, so the queries have to come before the raise.
struct Kinds {
  const char* name;
  // A factory and not a ready object, because raising and flushing uses the error up.
  std::function<ZOVError*()> make;
  // Expected answers of IsAKindOf for the four families. In the table mfInternal goes with
  // internal, and topInput with operatorError.
  bool internal, mfInternal, topInput, operatorError;
};

// The part's internal error belongs to none of the four families in spite of its class name, so a
// handler for ZOVInternalError does not see it.
const Kinds kKinds[] = {
    {"null pointer", [] { return new ZOVErrNullPointer(); }, true, false, false, false},
    {"list index", [] { return new ZOVErrListIndex(); }, true, false, false, false},
    {"modeller internal", [] { return new ZOVMfErrInternalError("MfTest"); }, true, true, false, false},
    {"decoding", [] { return new ZOVReportInternalError("MfBRepBroken"); }, true, true, false, false},
    {"operator input", [] { return ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile); }, false, false, true, true},
    {"object input", [] { return ZOVNewTopObInError(ZOVTopErrors::MixPolyExactInputs); }, false, false, true, true},
    {"operator internal", [] { return ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure); }, false, false, false, true},
    {"object broken", [] { return ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken); }, false, false, false, true},
    {"part internal", [] { return new ZOVPrtInternalError("PrtInt1"); }, false, false, false, false},
};

// The first of the catch clauses that takes the thrown error, as a catcher ordered from the narrowest.
std::string CaughtAs(ZOVError* iError) {
  // C++ takes the first clause that fits, so a derived class has to stand before its base; with
  // ZOVInternalError first, the two narrower clauses would be unreachable. The caught error is
  // flushed, so callers must not use it afterwards.
  try {
    iError->Raise();
  } catch (ZOVReportInternalError* e) {
    e->Flush();
    return "ZOVReportInternalError";
  } catch (ZOVMfErrInternalError* e) {
    e->Flush();
    return "ZOVMfErrInternalError";
  } catch (ZOVInternalError* e) {
    e->Flush();
    return "ZOVInternalError";
  } catch (ZOVBasicTopInputError* e) {
    e->Flush();
    return "ZOVBasicTopInputError";
  } catch (ZOVError* e) {
    e->Flush();
    return "ZOVError";
  }
  // Reached only if Raise returns without throwing; the empty name then matches none of the
  // expected ones.
  return "";
}

TEST(ErrorKinds, EachErrorIsOfItsFamiliesByNameAndByCatch) {
  for (const Kinds& k : kKinds) {
    SCOPED_TRACE(k.name);
    ZOVError* error = k.make();
    EXPECT_EQ(k.internal, error->IsAKindOf("ZOVInternalError") != 0);
    EXPECT_EQ(k.mfInternal, error->IsAKindOf("ZOVMfErrInternalError") != 0);
    EXPECT_EQ(k.topInput, error->IsAKindOf("ZOVBasicTopInputError") != 0);
    EXPECT_EQ(k.operatorError, error->IsAKindOf("ZOVOperatorError") != 0);
    EXPECT_TRUE(error->IsAKindOf("ZOVError"));
    // Tested in the order of the catch clauses. Decoding is picked out by its name because its
    // flags equal those of the modeller's internal error. Operator errors that are not input
    // errors have no clause of their own and end up as ZOVError.
    const std::string expected = std::string(k.name) == "decoding" ? "ZOVReportInternalError"
                                 : k.mfInternal                    ? "ZOVMfErrInternalError"
                                 : k.internal                      ? "ZOVInternalError"
                                 : k.topInput                      ? "ZOVBasicTopInputError"
                                                                   : "ZOVError";
    EXPECT_EQ(expected, CaughtAs(error));
  }
}

TEST(ErrorKinds, TheFamiliesKeepTheErrorsOwnKeyCatalogAndIdentifier) {
  ZOVReportInternalError* decoding = new ZOVReportInternalError("MfBRepBroken", "Edge.1");
  EXPECT_STREQ("MfBRepBroken", decoding->GetNLSMessageId());
  EXPECT_STREQ("ZOVMfNaming", decoding->GetMsgCatalog());
  EXPECT_EQ(0x6001, decoding->GetId());
  // The second constructor argument, "Edge.1", becomes the single message parameter.
  ASSERT_EQ(1u, decoding->GetNLSParameters().size());
  decoding->Flush();
  ZOVTopOpInError* input = ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile);
  EXPECT_EQ(7002, input->GetId());
  // The error name ends with the identifier checked just above, while the message key of an error
  // stands on its own.
  EXPECT_STREQ("TopOpInPrismEmptyProfile_ERR_7002", input->GetErrorName());
  input->Flush();
  ZOVErrNullPointer* null = new ZOVErrNullPointer();
  EXPECT_STREQ("NullPointer", null->GetNLSMessageId());
  EXPECT_STREQ("ZOVErrNullPointer", null->IsA());
  null->Flush();
}

}  // namespace
