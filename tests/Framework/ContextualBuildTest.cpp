// The contextual build: the frame of the features that modify result-in, its error policy and the
// family rules on it.
#include <gtest/gtest.h>

#include <functional>

#include "TstFramework.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIUpdateError.h"
#include "ZOVMecModServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfTopoServices.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtErrors.h"
#include "ZOVTopOperatorErrors.h"

namespace {

ZOVMfErrUpdate* ErrorSetOn(const ZOVISpecObject_var& iFeature) {
  ZOVIUpdateError_var u(iFeature.get());
  return u ? u->GetUpdateError() : nullptr;
}

// A 10 x 20 x 5 block (1000) and, on it, a second block whose result the contextual builds below
// replace with a copy of result-in (the block alone) or with nothing.
class ContextualBuild : public testing::Test {
 protected:
  void SetUp() override {
    block = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
    feature = part.Block("TstPad", "Pad2", 0, 0, 10, 10, 10);
    ASSERT_EQ(0, feature->Update(NULL_var));
    ASSERT_NEAR(1500.0, TstPart::VolumeOut(feature), 1e-6);
  }

  // Runs one contextual build of the feature; the error it throws (null for none).
  ZOVError* Build(const std::function<void(ZOVPrtContextualBuild&)>& iSteps,
                  const ZOVPrtContextualBuild::ErrorRule& iRule = nullptr,
                  const ZOVISpecObject_var& iTarget = ZOVISpecObject_var()) {
    steps = 0;
    ZOVPrtContextualBuild build(feature.get(), iTarget);
    try {
      build.Run([&] {
        ++steps;
        iSteps(build);
      }, iRule);
    } catch (ZOVError* e) {
      return e;
    }
    return nullptr;
  }

  // Steps that work on the cleaned result-in and store a copy of it.
  static void CopyResultIn(ZOVPrtContextualBuild& ioBuild) {
    ZOVBody* input = ioBuild.CleanContext(ZOVListValZOVBaseUnknown_var(), ZOVListValZOVUnicodeString());
    ASSERT_NE(nullptr, input);
    ioBuild.Store(ZOVMfTopoServices::CopyBody(input));
  }

  TstPart part;
  ZOVISpecObject_var block, feature;
  int steps = 0;
};

TEST_F(ContextualBuild, StoresTheResultMadeFromResultIn) {
  EXPECT_EQ(nullptr, Build(CopyResultIn));
  EXPECT_EQ(1, steps);
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(feature), 1e-6);
  EXPECT_EQ(6, TstPart::BodyOut(feature)->GetNbCells(2));
  EXPECT_EQ(0, ZOVGetTransactionDepth(feature));
}

TEST_F(ContextualBuild, ADeactivatedFeaturePassesItsInputThrough) {
  ZOVIMechanicalProperties_var(feature.get())->Deactivate();
  EXPECT_EQ(nullptr, Build([](ZOVPrtContextualBuild&) { ZOVThrow(new ZOVPrtInternalError("PrtInt4")); }));
  EXPECT_EQ(0, steps);
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(feature), 1e-6);
  EXPECT_EQ(nullptr, ErrorSetOn(feature));
  EXPECT_EQ(0, ZOVGetTransactionDepth(feature));
}

// Each failure leaves the previous result, and its update error is set once on the feature: the
// one thrown, carried by the feature when the build ends.
TEST_F(ContextualBuild, AFailedBuildKeepsThePreviousResultAndSetsTheUpdateErrorOnce) {
  struct Case {
    const char* what;
    std::function<ZOVError*()> make;
    const char* key;
    long id;
    bool same;  // the error thrown is the caught one
  } cases[] = {
      {"input error", [] { return new ZOVPrtFilletInputError("PrtFilletInp2"); }, "PrtFilletInp2", 0x20002, true},
      {"internal error", [] { return new ZOVPrtInternalError("PrtInt5"); }, "PrtInt5", 0x20005, false},
      {"empty operator result", [] { return ZOVNewTopOpInError(ZOVTopErrors::EmptyResult); }, "PrtInt8", 0x20008,
       false},
      {"operator failure", [] { return ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure); },
       ZOVTopErrors::FilletFailure.key, ZOVTopErrors::FilletFailure.id, false},
      {"other error", [] { return new ZOVError("Other", "OtherCatalog"); }, "Other", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(nullptr, Build(CopyResultIn));
    ASSERT_NEAR(1000.0, TstPart::VolumeOut(feature), 1e-6);
    ZOVError* caught = c.make();
    ZOVError* thrown = Build([&](ZOVPrtContextualBuild& b) {
      b.CleanContext(ZOVListValZOVBaseUnknown_var(), ZOVListValZOVUnicodeString());
      ZOVThrow(caught);
    });
    ASSERT_NE(nullptr, thrown);
    EXPECT_STREQ(c.key, thrown->GetNLSMessageId());
    EXPECT_EQ(c.id, thrown->GetId());
    EXPECT_EQ(c.same, thrown == caught);
    EXPECT_EQ(thrown, ErrorSetOn(feature));
    EXPECT_NEAR(1000.0, TstPart::VolumeOut(feature), 1e-6);
    EXPECT_EQ(0, ZOVGetTransactionDepth(feature));
    thrown->Flush();
  }
}

// A feature that never had a result passes its result-in on when its first build fails.
TEST_F(ContextualBuild, AFailedFirstBuildPassesResultInOn) {
  ZOVISpecObject_var fresh = part.Block("TstPad", "Pad3", 0, 0, 2, 2, 2);
  ASSERT_GT(0, TstPart::VolumeOut(fresh));
  ZOVPrtContextualBuild build(fresh.get());
  ZOVError* thrown = nullptr;
  try {
    build.Run([&] {
      build.CleanContext(ZOVListValZOVBaseUnknown_var(), ZOVListValZOVUnicodeString());
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade));
    });
  } catch (ZOVError* e) {
    thrown = e;
  }
  ASSERT_NE(nullptr, thrown);
  EXPECT_EQ(thrown, ErrorSetOn(fresh));
  EXPECT_NEAR(1500.0, TstPart::VolumeOut(fresh), 1e-6);
  thrown->Flush();
}

// An error the family set on the feature before it threw another is the one reported.
TEST_F(ContextualBuild, AnErrorTheFeatureCarriesAlreadyIsTheOneReported) {
  auto* carried = new ZOVPrtFilletInputError("PrtFilletInp2");
  ZOVError* thrown = Build([&](ZOVPrtContextualBuild&) {
    ZOVIUpdateError_var(feature.get())->SetUpdateError(carried);
    carried->Release();  // the feature holds it
    ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  });
  ASSERT_NE(nullptr, thrown);
  EXPECT_EQ(carried, thrown);
  EXPECT_EQ(carried, ErrorSetOn(feature));
  thrown->Flush();
}

// The rule reads the family's operator error as its own key; errors it leaves follow the policy.
// The target, when given, carries the error in place of the feature.
TEST_F(ContextualBuild, AFamilyRuleMapsItsOperatorsErrorToItsOwnKey) {
  ZOVPrtContextualBuild::ErrorRule rule = [](ZOVError* e, ZOVBaseUnknown*) -> ZOVError* {
    if (e->GetId() != ZOVTopErrors::FilletNotMade.id) return nullptr;
    return new ZOVPrtFilletInputError("PrtFilletInp1");
  };
  struct Case {
    const char* what;
    bool toBlock;
    std::function<ZOVError*()> make;
    const char* key;
  } cases[] = {
      {"mapped", false, [] { return ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade); }, "PrtFilletInp1"},
      {"mapped, on the target", true, [] { return ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade); },
       "PrtFilletInp1"},
      {"left to the policy", false, [] { return ZOVNewTopOpInError(ZOVTopErrors::EmptyResult); }, "PrtInt8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVIUpdateError_var(block.get())->UnsetUpdateError();
    ZOVError* thrown = Build([&](ZOVPrtContextualBuild&) { ZOVThrow(c.make()); }, rule,
                             c.toBlock ? block : ZOVISpecObject_var());
    ASSERT_NE(nullptr, thrown);
    EXPECT_STREQ(c.key, thrown->GetNLSMessageId());
    EXPECT_EQ(thrown, ErrorSetOn(c.toBlock ? block : feature));
    if (c.toBlock) {
      EXPECT_EQ(nullptr, ErrorSetOn(feature));
    }
    EXPECT_NEAR(1500.0, TstPart::VolumeOut(feature), 1e-6);
    thrown->Flush();
  }
}

// A preview hands its result to the build manager and stores nothing; its errors pass unchanged
// (or as the rule reads them), set nowhere, and the manager is left without a result.
TEST_F(ContextualBuild, APreviewHandsTheResultToTheManagerAndLetsErrorsThrough) {
  ZOVIPrtManageFeatBuild_var manager(feature.get());
  ASSERT_TRUE(manager != NULL_var);
  manager->SetDeferredResult(1);
  EXPECT_EQ(nullptr, Build(CopyResultIn));
  ASSERT_NE(nullptr, manager->GetResult(0));
  EXPECT_NEAR(1500.0, TstPart::VolumeOut(feature), 1e-6);

  ZOVError* caught = ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure);
  EXPECT_EQ(caught, Build([&](ZOVPrtContextualBuild&) { ZOVThrow(caught); }));
  EXPECT_EQ(nullptr, manager->GetResult(0));
  EXPECT_EQ(nullptr, ErrorSetOn(feature));
  caught->Flush();

  ZOVError* replaced = Build([&](ZOVPrtContextualBuild&) { ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure)); },
                             [](ZOVError*, ZOVBaseUnknown*) -> ZOVError* { return new ZOVPrtInternalError("PrtInt1"); });
  ASSERT_NE(nullptr, replaced);
  EXPECT_STREQ("PrtInt1", replaced->GetNLSMessageId());
  EXPECT_EQ(nullptr, ErrorSetOn(feature));
  replaced->Flush();
  manager->SetDeferredResult(0);
}

// The own-report frame: a deactivated feature keeps its result-in and the build answers 1; a
// failure before any cleaning drops the report without passing result-in on, and reaches the
// handler first, which may report it, replace it or take it (the build then answers 0).
TEST_F(ContextualBuild, AnOwnReportBuildKeepsItsFrame) {
  ZOVISpecObject_var fresh = part.Block("TstPad", "Pad3", 0, 0, 2, 2, 2);
  ASSERT_GT(0, TstPart::VolumeOut(fresh));
  ZOVError* seen = nullptr;
  auto run = [&](ZOVError* iCaught, std::function<ZOVError*(ZOVError*)> iHandler, int& oCode) -> ZOVError* {
    ZOVPrtContextualBuild build(fresh.get());
    build.OwnReport({1}, [&](ZOVError* e) { return iHandler(seen = e); });
    try {
      oCode = build.Run([&] { ZOVThrow(iCaught); });
    } catch (ZOVError* e) {
      return e;
    }
    return nullptr;
  };
  int code = -1;
  ZOVError* caught = new ZOVPrtInternalError("PrtInt4");
  ZOVError* thrown = run(caught, [](ZOVError* e) { return e; }, code);
  ASSERT_NE(nullptr, thrown);
  EXPECT_EQ(caught, seen);
  EXPECT_STREQ("PrtInt4", thrown->GetNLSMessageId());
  EXPECT_EQ(thrown, ErrorSetOn(fresh));
  EXPECT_GT(0, TstPart::VolumeOut(fresh));
  EXPECT_EQ(0, ZOVGetTransactionDepth(fresh));
  thrown->Flush();

  caught = new ZOVPrtInternalError("PrtInt4");
  EXPECT_EQ(nullptr, run(caught, [](ZOVError* e) {
    e->Flush();
    return nullptr;
  }, code));
  EXPECT_EQ(caught, seen);
  EXPECT_EQ(0, code);

  ZOVIMechanicalProperties_var(fresh.get())->Deactivate();
  seen = nullptr;
  caught = new ZOVPrtInternalError("PrtInt4");
  EXPECT_EQ(nullptr, run(caught, [](ZOVError* e) { return e; }, code));
  EXPECT_EQ(1, code);
  EXPECT_EQ(nullptr, seen);
  EXPECT_NEAR(1500.0, TstPart::VolumeOut(fresh), 1e-6);
  caught->Flush();  // never thrown
}

}  // namespace
