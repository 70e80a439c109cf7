// The build run of the shape computations: one error policy for builds and partial runs, and the
// undo of what a failed run held.
#include <gtest/gtest.h>

#include <functional>

#include "TstFramework.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMfTopoServices.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopOperatorErrors.h"

namespace {

// Runs one step that throws iError and returns whatever leaves Run: iError itself, or the error
// put in its place. Null means that nothing came out, so callers assert on it before they read the
// result, and they flush it when done.
ZOVError* ThrownBy(ZOVPrtBuildRun& ioRun, ZOVError* iError, ZOVPrtBuildRun::ErrorRule iRule = nullptr) {
  try {
    ioRun.Run([&] { ZOVThrow(iError); }, iRule);
  } catch (ZOVError* e) {
    return e;
  }
  return nullptr;
}

// Null covers two cases, a feature without the update error interface and one that has it but
// carries no error.
ZOVMfErrUpdate* ErrorSetOn(const ZOVISpecObject_var& iFeature) {
  ZOVIUpdateError_var u(iFeature.get());
  return u ? u->GetUpdateError() : nullptr;
}

std::string Message(const char* iKey) { return ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, iKey).str(); }

// The same error is read differently by mode. A naming failure in a build keeps its key
// MfBRepBroken and takes the PrtInt3 text as its diagnostic; in a partial run it is replaced by
// PrtInt3 itself, id 0x20003, and nothing is set on the feature. An empty operator result gives
// PrtInt8 in both modes, but only the build sets it on the feature.
TEST(BuildRun, OneErrorPolicyForBuildsAndPartialRuns) {
  struct Case {
    const char* what;
    int partial;
    // A factory, not an error, because each pass flushes the error it ends with; the object is
    // made just before its run.
    std::function<ZOVError*()> make;
    const char* key;      // of the error thrown; null: the caught error passes unchanged
    // Zero leaves the id unchecked, as in the naming failure row, where the key alone is compared.
    long id;
    bool update;          // an update error set on the feature
    // Compared only when update is true, so the empty strings in the other rows are not
    // expectations.
    std::string diagnostic;
  } cases[] = {
      {"input error", 0, [] { return new ZOVPrtPrismInputError("PrtPrismInp1"); }, "PrtPrismInp1", 0x20001,
       true, Message("PrtPrismInp1")},
      {"internal error", 0, [] { return new ZOVPrtInternalError("PrtInt5"); }, "PrtInt5", 0x20005, true,
       Message("PrtInt5")},
      {"naming failure", 0, [] { return new ZOVReportInternalError("MfBRepBroken"); }, "MfBRepBroken", 0, true,
       Message("PrtInt3")},
      {"empty operator result", 0, [] { return ZOVNewTopOpInError(ZOVTopErrors::EmptyResult); }, "PrtInt8", 0x20008,
       true, Message("PrtInt8")},
      {"other error", 0, [] { return new ZOVError("Other", "OtherCatalog"); }, nullptr, 0, false, ""},
      {"partial: naming failure", 1, [] { return new ZOVReportInternalError("MfBRepBroken"); }, "PrtInt3", 0x20003,
       false, ""},
      {"partial: operator internal error", 1, [] { return ZOVNewTopOpIntError(ZOVTopErrors::EmptyResult); },
       "PrtInt4", 0x20004, false, ""},
      {"partial: empty operator result", 1, [] { return ZOVNewTopOpInError(ZOVTopErrors::EmptyResult); }, "PrtInt8",
       0x20008, false, ""},
      {"partial: input error", 1, [] { return new ZOVPrtPrismInputError("PrtPrismInp1"); }, nullptr, 0,
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new part for each case, so that an update error set by one row cannot be found by
    // ErrorSetOn in the next.
    TstPart part;
    ZOVISpecObject_var block = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
    ZOVPrtBuildRun run(block.get(), c.partial);
    ZOVError* caught = c.make();
    ZOVError* thrown = ThrownBy(run, caught);
    ASSERT_NE(nullptr, thrown);
    if (!c.key) {
      // Compares addresses: the very object that was caught has to come out, not an equal copy.
      EXPECT_EQ(caught, thrown);
    } else {
      EXPECT_STREQ(c.key, thrown->GetNLSMessageId());
      if (c.id) { EXPECT_EQ(c.id, thrown->GetId()); }
    }
    auto* update = dynamic_cast<ZOVMfErrUpdate*>(thrown);
    if (c.update) {
      ASSERT_NE(nullptr, update);
      // The error thrown and the one the feature carries are one object, so this check has to come
      // before the flush below.
      EXPECT_EQ(update, ErrorSetOn(block));
      EXPECT_EQ(c.diagnostic, update->GetDiagnostic().str());
    } else {
      EXPECT_EQ(nullptr, ErrorSetOn(block));
    }
    thrown->Flush();
  }
}

// Every operator error reaches the host as an update error set on the feature, the object-kind and
// broken-object errors as well as the input and internal ones.
TEST(BuildRun, EveryOperatorErrorBecomesTheFeaturesUpdateError) {
  struct Case {
    const char* what;
    std::function<ZOVError*()> make;
  } cases[] = {
      {"input", [] { return ZOVNewTopOpInError(ZOVTopErrors::WireNotClosed); }},
      {"internal", [] { return ZOVNewTopOpIntError(ZOVTopErrors::WireNotClosed); }},
      {"object kind", [] { return ZOVNewTopObInError(ZOVTopErrors::MixPolyExactInputs); }},
      {"broken object", [] { return ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TstPart part;
    ZOVISpecObject_var block = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
    ZOVPrtBuildRun run(block.get(), 0);
    ZOVError* caught = c.make();
    // Read before the run, which may put another error in place of this one. These four errors
    // keep their own text as the diagnostic, unlike an empty result, which takes that of PrtInt8.
    const std::string message = caught->GetNLSMessage().str();
    ZOVError* thrown = ThrownBy(run, caught);
    ASSERT_NE(nullptr, thrown);
    auto* update = dynamic_cast<ZOVMfErrUpdate*>(thrown);
    ASSERT_NE(nullptr, update);
    EXPECT_EQ(update, ErrorSetOn(block));
    EXPECT_EQ(message, update->GetDiagnostic().str());
    thrown->Flush();
  }
}

TEST(BuildRun, AFamilyRuleComesFirstInABuild) {
  TstPart part;
  ZOVISpecObject_var block = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVPrtBuildRun run(block.get(), 0);
  // The rule answers for whatever it is given, so the key tells who decided: PrtProfileInp5 goes
  // in and PrtMultiPrismInp1 comes out.
  ZOVPrtBuildRun::ErrorRule rule = [](ZOVError*, ZOVBaseUnknown*) -> ZOVMfErrUpdate* {
    return new ZOVMfErrUpdate("PrtMultiPrismInp1", ZOVPrtErrorCatalog, 0x20001);
  };
  ZOVError* thrown = ThrownBy(run, new ZOVPrtProfileInputError("PrtProfileInp5"), rule);
  ASSERT_NE(nullptr, thrown);
  EXPECT_STREQ("PrtMultiPrismInp1", thrown->GetNLSMessageId());
  thrown->Flush();
}

TEST(BuildRun, AFailedRunUndoesWhatItHeldASucceededOneKeepsIt) {
  for (bool fail : {true, false}) {
    SCOPED_TRACE(fail ? "failed" : "succeeded");
    TstPart part;
    ZOVISpecObject_var block = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
    ASSERT_EQ(0, block->Update(NULL_var));
    // A separate body in the part's factory, so its removal can be seen through Contains while the
    // pad's own result stays out of it.
    ZOVBody* copy = ZOVMfTopoServices::CopyBody(TstPart::BodyOut(block));
    ASSERT_TRUE(part.Factory()->Contains(copy));
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(block);
    ASSERT_NE(nullptr, config);
    // Baseline for the count: one more while the run shares the configuration, and this value
    // again afterwards, whether the run failed or not.
    ULONG references = config->GetRefCount();
    ZOVIMfProcReport_var report(block.get());
    ZOVError* thrown = nullptr;
    try {
      // Declared inside the try block, so the run is already destroyed when the checks below look
      // at what is left.
      ZOVPrtBuildRun run(block.get(), 0);
      run.Run([&] {
        run.ShareConfiguration(config);
        EXPECT_EQ(references + 1, config->GetRefCount());
        run.HoldBody(copy);
        run.HoldJournal(new ZOVRoxJournalList(config));
        ZOVListValZOVBaseUnknown_var objects;
        ZOVListValZOVUnicodeString keys;
        // A failing ASSERT here returns from the lambda only, so Run would see a normal end and
        // the checks after the try block would still execute.
        ASSERT_EQ(S_OK, ZOVPrtGeneralBuildServices::CreateProcReport(block, objects, keys, 1));
        run.OpenReport(block);
        // Thrown once the body, the journal and the report are all in the run's hands, but before
        // KeepBodies and CloseReport, so the failed pass has each of them to undo.
        if (fail) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
        run.KeepBodies();
        run.CloseReport(block);
      });
    } catch (ZOVError* e) {
      thrown = e;
    }
    EXPECT_EQ(fail, thrown != nullptr);
    if (thrown) thrown->Flush();
    // With fail true the copy must be gone from the factory and the report must have no journal;
    // with fail false both must be there. After a failure the copy serves only as an address to
    // look up.
    EXPECT_EQ(!fail, part.Factory()->Contains(copy) != 0);
    EXPECT_EQ(!fail, report->GetJournal() != nullptr);
    EXPECT_EQ(references, config->GetRefCount());
    // Gives back the reference obtained from GetConfiguration, after the last read of the count.
    config->Release();
  }
}

}  // namespace
