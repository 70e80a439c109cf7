// The fast-run bracket and the out-plug step of ZOVPrtShapeFeat::Update.
#include <gtest/gtest.h>

#include <algorithm>

#include "TstFramework.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIMbiBuildServices.h"
#include "ZOVTeskApplicativeFastRunServices.h"

namespace {

using Events = std::vector<std::string>;

class UpdateBracket : public ::testing::Test {
 protected:
  void SetUp() override {
    Log() = TstLog();
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0);
  }
  void TearDown() override {
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0);
    Log() = TstLog();
  }

  // A plug object valued under the feature's plug attribute.
  ZOVISpecObject_var Plug(const ZOVISpecObject_var& iFeature, int iIndex, int iFail) {
    ZOVISpecObject_var plug = part.Container()->InstanciateStartUp("TstPlug", "");
    TstPart::SetInt(plug, "Index", iIndex);
    TstPart::SetInt(plug, "Fail", iFail);
    ZOVISpecAttrAccess_var access(iFeature.get());
    access->SetSpecObject(ZOVSpecAttrKeyOf(iIndex == 0 ? "Plug1" : "Plug2"), plug, 0);
    return plug;
  }

  static Events CollectorAndFastRunEvents() {
    Events e;
    for (const std::string& s : Log().events)
      if (s.rfind("Plug", 0) != 0) e.push_back(s);
    return e;
  }

  TstPart part;
};

TEST_F(UpdateBracket, WithoutActiveFastRunTheCollectorIsNotCalled) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  EXPECT_TRUE(CollectorAndFastRunEvents().empty());
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(pad), 1e-6);
}

TEST_F(UpdateBracket, ActiveFastRunBracketsTheUpdateWithTheCollectorTransaction) {
  ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(1);
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  // The bracket of the update; the out-plug step that follows updates the result-out, which
  // brings the (up-to-date) feature through its own bracket once more.
  Events events = CollectorAndFastRunEvents();
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ((Events{"BeginFastRun", "StartUpdateTransaction", "EndUpdateTransaction", "EndFastRun"}),
            Events(events.begin(), events.begin() + 4));
  EXPECT_EQ(std::count(events.begin(), events.end(), "StartUpdateTransaction"),
            std::count(events.begin(), events.end(), "EndUpdateTransaction"));
  EXPECT_EQ(1, Log().computations);
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(pad), 1e-6);
  // The build services lived only inside the bracket.
  EXPECT_EQ(0, ZOVGetLiveMbiBuildServicesCount());
  int inFastRun = 1;
  ZOVIApplicativeFastRunBehavior_var(pad.get())->IsInFastRun(inFastRun);
  EXPECT_EQ(0, inFastRun);
}

TEST_F(UpdateBracket, BuildErrorEndsTheTransactionWithTheErrorThatIsThenThrown) {
  ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(1);
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5, TstModeUpdateError);
  ZOVError* caught = nullptr;
  try {
    pad->Update(NULL_var);
  } catch (ZOVError* e) {
    caught = e;
  }
  ASSERT_TRUE(caught != nullptr);
  EXPECT_EQ(caught, Log().thrown);
  EXPECT_EQ(caught, Log().collectorError);
  EXPECT_EQ((Events{"BeginFastRun", "StartUpdateTransaction", "EndUpdateTransactionWithError", "EndFastRun"}),
            CollectorAndFastRunEvents());
  EXPECT_EQ(0, ZOVGetLiveMbiBuildServicesCount());
  caught->Flush();
}

TEST_F(UpdateBracket, MissingCollectorInsideTheBracketIsAHardAssertion) {
  ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(1);
  // The pocket's feature type has no update-data collector.
  ZOVISpecObject_var pocket = part.Block("TstPocket", "Pocket1", 0, 0, 10, 20, 5);
  TstFatalHook hook;
  std::string fatal;
  try {
    pocket->Update(NULL_var);
  } catch (const TstFatal& f) {
    fatal = f.text;
  }
  EXPECT_EQ("AssertionFailed:NULL_var!=hUpdateDataCollector", fatal);
  EXPECT_EQ(0, Log().computations);
  ZOVIApplicativeFastRunBehavior_var(pocket.get())->EndFastRun();
}

TEST_F(UpdateBracket, OutPlugsAreUpdatedUntilTheFirstFailure) {
  struct Case {
    int fail1, fail2;
    int result;
    int updates1, updates2;
  } cases[] = {
      {0, 0, 0, 1, 1},
      {1, 0, 1, 1, 0},  // the first fails: Update answers 1, the second is not updated
      {0, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fail1 << c.fail2);
    Log() = TstLog();
    // Each case in a body of its own: the features before would update their plugs too.
    ZOVISpecObject_var body = part.Part()->CreateTool("MechanicalTool");
    part.Part()->SetCurrentTool(body);
    ZOVISpecObject_var f = part.Block("TstPlugged", "Plugged", 0, 0, 10, 20, 5);
    ZOVISpecObject_var p1 = Plug(f, 0, c.fail1), p2 = Plug(f, 1, c.fail2);
    EXPECT_EQ(c.result, f->Update(NULL_var));
    EXPECT_EQ(c.updates1, Log().plugUpdates[0]);
    EXPECT_EQ(c.updates2, Log().plugUpdates[1]);
    EXPECT_NEAR(1000.0, TstPart::VolumeOut(f), 1e-6);
  }
}

TEST_F(UpdateBracket, FailedBuildDoesNotTouchTheOutPlugs) {
  ZOVISpecObject_var f = part.Block("TstPlugged", "Plugged", 0, 0, 10, 20, 5, TstModeOperatorError);
  ZOVISpecObject_var p1 = Plug(f, 0, 0), p2 = Plug(f, 1, 0);
  ZOVError* caught = nullptr;
  try {
    f->Update(NULL_var);
  } catch (ZOVError* e) {
    caught = e;
  }
  ASSERT_TRUE(caught != nullptr);
  caught->Flush();
  EXPECT_EQ(0, Log().plugUpdates[0]);
  EXPECT_EQ(0, Log().plugUpdates[1]);
}

TEST_F(UpdateBracket, UpdateOfTheFeatureStartedByAnOutPlugSkipsTheOutPlugs) {
  ZOVISpecObject_var f = part.Block("TstPlugged", "Plugged", 0, 0, 10, 20, 5);
  ZOVISpecObject_var p1 = Plug(f, 0, 0), p2 = Plug(f, 1, 0);
  Log().plugReentersFeature = true;
  Log().plugFeature = f.get();
  EXPECT_EQ(0, f->Update(NULL_var));
  // Each plug once: the nested update of the feature did not update the plugs again.
  EXPECT_EQ((Events{"Plug1", "Plug2"}), Log().events);
  EXPECT_EQ(1, Log().computations);
}

}  // namespace
