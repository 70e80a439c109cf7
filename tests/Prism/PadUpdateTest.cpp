// Parametric update of pads and pockets: what a change rebuilds, the reuse of an identical
// operator run after a preview, and B-rep references that follow a length change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "ZOVIMechanicalProperties.h"
#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogRelation.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtPrismOpMngmentInput.h"
#include "ZOVTopPrism.h"

namespace {

// An empty key means the update succeeded. The fatal assertion leaves only this function, so a
// test goes on to its next checks after a failed update; when SetUp makes the call, the failure
// keeps googletest from running the test body.
void Update(const ZOVISpecObject_var& iFeature) {
  padfix::Failure f = padfix::UpdateFailure(iFeature);
  ASSERT_EQ("", f.key) << f.diagnostic;
}

// The boxes of the cells a reference decodes to in a context (null: its own feature).
std::vector<std::vector<double>> Decoded(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iContext) {
  ZOVListPtrZOVCell cells;
  std::vector<std::vector<double>> boxes;
  // A failed decode gives an empty list, so callers assert the size before they index the result.
  if (FAILED(ZOVBRepDecode(iReference.get(), iContext.get(), cells))) return boxes;
  for (ZOVCell* c : cells) {
    std::vector<double> v(6);
    ZOVMathBox box;
    c->GetBoundingBox(box);
    // The order is x min, x max, y min, y max, z min, z max: a flat face at height 70 reads 70 at
    // both index 4 and index 5.
    box.GetLimits(v[0], v[1], v[2], v[3], v[4], v[5]);
    boxes.push_back(v);
    c->Release();
  }
  return boxes;
}

// A block pad and a pocket through it, from the block's bottom sketch upward up to the last face.
class PadAndPocket : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(part.RectangleSketch(0, 0, 100, 100), 50);
    // The depth is 0 because the limit becomes type 2, up to the last face, so what is removed
    // follows the pad's height: 10 x 20 x 50 = 10000 here, 12000 once the pad is 60 high. Updating
    // the pocket also builds the pad it cuts.
    pocket = part.Pocket(part.RectangleSketch(40, 40, 50, 60), 0, 0, ZOVMathVector(0, 0, 1));
    ZOVIPocket_var(pocket.get())->SetEndType(2);
    Update(pocket);
  }
  padfix::PadPart part;
  ZOVISpecObject_var pad, pocket;
};

TEST_F(PadAndPocket, LengthChangeRebuildsThePadAndThePocketAfterIt) {
  EXPECT_NEAR(500000, padfix::Volume(padfix::BodyOut(pad)), 1e-3);
  EXPECT_NEAR(500000 - 10000, padfix::Volume(padfix::BodyOut(pocket)), 1e-3);
  int padBuilds = padfix::BuildCount(pad), pocketBuilds = padfix::BuildCount(pocket);
  EXPECT_EQ(1, padBuilds);
  EXPECT_EQ(1, pocketBuilds);

  // Nothing changed: nothing is rebuilt.
  Update(pocket);
  EXPECT_EQ(padBuilds, padfix::BuildCount(pad));
  EXPECT_EQ(pocketBuilds, padfix::BuildCount(pocket));

  ZOVIPad_var(pad.get())->SetEndLength(60);
  // The edit is made on the pad but the question is put to the pocket, which must answer out of
  // date before any update runs.
  EXPECT_FALSE(pocket->IsUpToDate(NULL_var));
  Update(pocket);
  EXPECT_EQ(padBuilds + 1, padfix::BuildCount(pad));
  EXPECT_EQ(pocketBuilds + 1, padfix::BuildCount(pocket));
  EXPECT_NEAR(600000, padfix::Volume(padfix::BodyOut(pad)), 1e-3);
  EXPECT_NEAR(600000 - 12000, padfix::Volume(padfix::BodyOut(pocket)), 1e-3);
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(pocket)));
  EXPECT_NEAR(60, padfix::Box(padfix::BodyOut(pocket))[5], 1e-6);
}

TEST_F(PadAndPocket, TopFaceReferenceFollowsTheLengthChange) {
  // The point lies on the pad's top, clear of the pocket's opening. The reference is made once, at
  // height 50; when the pad grows to 70 that point is inside the solid, so the later decodes
  // cannot depend on its position.
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(pad, ZOVMathPoint(10, 10, 50), 2);
  ASSERT_TRUE(top != NULL_var);
  auto before = Decoded(top, NULL_var);
  ASSERT_EQ(1u, before.size());
  EXPECT_NEAR(50, before[0][4], 1e-6);

  ZOVIPad_var(pad.get())->SetEndLength(70);
  Update(pocket);
  auto after = Decoded(top, NULL_var);
  ASSERT_EQ(1u, after.size());
  EXPECT_NEAR(70, after[0][4], 1e-6);
  EXPECT_NEAR(70, after[0][5], 1e-6);
  EXPECT_NEAR(100, after[0][1], 1e-6);
  // In the pocket's result the same face is found, with the pocket's hole in it.
  auto inPocket = Decoded(top, pocket);
  ASSERT_EQ(1u, inPocket.size());
  EXPECT_NEAR(70, inPocket[0][4], 1e-6);
}

int HeldBodies(const padfix::PadPart& iPart) {
  ZOVListPtrZOVBody bodies;
  iPart.Factory()->GetBodies(bodies);
  return bodies.Size();
}

TEST_F(PadAndPocket, ReplacedResultsLeaveTheFactoryOnceNoOneHoldsThem) {
  const int held = HeldBodies(part);
  // A result kept by someone outlives its replacement and still measures what it was.
  ZOVBody_var kept(padfix::BodyOut(pocket));
  for (int i = 0; i < 6; ++i) {
    // The lengths alternate 60, 50, 60 and so on, so each round changes the input and forces a
    // rebuild. The last round, i = 5, leaves 50, which is why the closing volumes equal the
    // starting ones.
    ZOVIPad_var(pad.get())->SetEndLength(i % 2 ? 50 : 60);
    Update(pocket);
    // The one extra body is the old pocket result held by kept. Later rounds replace bodies that
    // nothing holds, so the count must not grow with i.
    EXPECT_EQ(held + 1, HeldBodies(part)) << "rebuild " << i;
  }
  EXPECT_NEAR(500000 - 10000, padfix::Volume(kept), 1e-3);
  EXPECT_TRUE(part.Factory()->Contains(kept.get()));
  // The address is taken before kept is cleared and serves only for the lookup below; it is not
  // dereferenced here.
  ZOVBody* replaced = kept.get();
  kept = NULL_var;
  EXPECT_FALSE(part.Factory()->Contains(replaced));
  EXPECT_EQ(held, HeldBodies(part));
  // The results in place are whole.
  EXPECT_NEAR(500000, padfix::Volume(padfix::BodyOut(pad)), 1e-3);
  EXPECT_NEAR(500000 - 10000, padfix::Volume(padfix::BodyOut(pocket)), 1e-3);
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(pocket)));
}

TEST_F(PadAndPocket, AnEditOfAnInactiveFeatureRebuildsNothingAfterIt) {
  // This pocket starts at the top, height 50, and is clear of the first one's opening, so the two
  // volumes subtract without overlap: 10 x 10 x 5 = 500 for this one.
  ZOVISpecObject_var second = part.Pocket(part.RectangleSketch(10, 10, 20, 20, 50), 5);
  Update(second);
  ZOVIMechanicalProperties_var(pocket.get())->Deactivate();
  Update(second);
  const double volume = 500000 - 500;
  EXPECT_NEAR(volume, padfix::Volume(padfix::BodyOut(second)), 1e-3);
  // The counts are read after the update that follows the deactivation, so that rebuild is not
  // charged to the edit below.
  int pocketBuilds = padfix::BuildCount(pocket), secondBuilds = padfix::BuildCount(second);
  // The inactive pocket passes the same body on: the pocket after it reads what it read before.
  ZOVIPocket_var(pocket.get())->SetEndLength(30);
  Update(second);
  // The inactive pocket is itself rebuilt once for the edit; the saving is in the feature after
  // it, whose count stays.
  EXPECT_EQ(pocketBuilds + 1, padfix::BuildCount(pocket));
  EXPECT_EQ(secondBuilds, padfix::BuildCount(second));
  EXPECT_NEAR(volume, padfix::Volume(padfix::BodyOut(second)), 1e-3);
  // Active again, the edit counts.
  ZOVIMechanicalProperties_var(pocket.get())->Activate();
  Update(second);
  EXPECT_EQ(secondBuilds + 1, padfix::BuildCount(second));
  // The limit is still type 2, so the length of 30 does not shorten the cut: it runs through the
  // full 50 and removes 10000, leaving 489500.
  EXPECT_NEAR(volume - 10 * 20 * 50, padfix::Volume(padfix::BodyOut(second)), 1e-3);
}

// Operator reuse: a preview records its run, the build after it reuses the result.
class PadReuse : public ::testing::Test {
 protected:
  // Switches are set outside the fixture object and outlast a test, so TearDown resets them;
  // otherwise reuse could stay on for a later test that counts runs.
  void SetUp() override { ZOVSetPrtSwitch(ZOVSwitch_optim_update, 1); }
  void TearDown() override { ZOVResetPrtSwitches(); }
  // The counter belongs to the operator class, not to one pad, so tests note its value first and
  // compare differences.
  static unsigned long Runs() { return ZOVTopPrism::GetRunCount(); }
  static int Preview(const ZOVISpecObject_var& iFeature) { return ZOVIPrtPreview_var(iFeature.get())->ComputePreview(); }
};

TEST_F(PadReuse, PreviewThenBuildRunsTheOperatorOnce) {
  padfix::PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
  ZOVISpecObject_var top;
  // Expected runs from this baseline: the first preview adds 1, the second preview and the build
  // add none, lengths 6 and 7 add 1 each, and the preview and build at 9 add 1 together, which
  // makes 4.
  unsigned long runs = Runs();
  EXPECT_EQ(0, Preview(pad));
  EXPECT_EQ(runs + 1, Runs());
  // Result stored by a build only.
  EXPECT_EQ(nullptr, padfix::BodyOut(pad));
  // A second preview of unchanged inputs reuses the first one's run.
  EXPECT_EQ(0, Preview(pad));
  EXPECT_EQ(runs + 1, Runs());
  Update(pad);
  EXPECT_EQ(runs + 1, Runs());
  ZOVBody* body = padfix::BodyOut(pad);
  EXPECT_NEAR(1000, padfix::Volume(body), 1e-6);
  EXPECT_EQ(6, padfix::Faces(body));
  EXPECT_TRUE(padfix::IsValidSolid(body));
  // The reused run's journal names the result like a run of its own.
  top = ZOVMfCreateBRepNearPoint(pad, ZOVMathPoint(5, 10, 5), 2);
  // The same reference is decoded again at lengths 7 and 9, so it must survive both an ordinary
  // rebuild and one that reuses a preview.
  ASSERT_TRUE(top != NULL_var);
  ASSERT_EQ(1u, Decoded(top, NULL_var).size());

  // The build cleared the reference: a build after a build runs the operator each time.
  ZOVIPad_var padItf(pad.get());
  padItf->SetEndLength(6);
  Update(pad);
  EXPECT_EQ(runs + 2, Runs());
  padItf->SetEndLength(7);
  Update(pad);
  EXPECT_EQ(runs + 3, Runs());
  EXPECT_NEAR(1400, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
  auto face = Decoded(top, NULL_var);
  ASSERT_EQ(1u, face.size());
  EXPECT_NEAR(7, face[0][4], 1e-6);

  // A preview of the new length, then its build: one more run; the reused face is found again.
  padItf->SetEndLength(9);
  EXPECT_EQ(0, Preview(pad));
  Update(pad);
  EXPECT_EQ(runs + 4, Runs());
  EXPECT_NEAR(1800, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
  face = Decoded(top, NULL_var);
  ASSERT_EQ(1u, face.size());
  EXPECT_NEAR(9, face[0][4], 1e-6);
}

TEST_F(PadReuse, ChangedInputsAfterAPreviewRunTheOperatorAgain) {
  padfix::PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
  ZOVIPad_var padItf(pad.get());
  // The changes add up on one pad, so the rows depend on their order: 200 x 6 = 1200, then 200 x
  // (6 + 1) = 1400, then the oblique direction scales the height by 0.8 and gives 1120.
  struct Change {
    const char* name;
    std::function<void()> apply;
    double volume;
  } changes[] = {
      {"length", [&] { padItf->SetEndLength(6); }, 1200},
      {"start length", [&] { padItf->SetStartLength(1); }, 1400},
      {"direction", [&] { padItf->SetDirection(ZOVMathDirection(0, 0.6, 0.8)); }, 1400 * 0.8},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    unsigned long runs = Runs();
    EXPECT_EQ(0, Preview(pad));
    c.apply();
    Update(pad);
    // Two runs a round: the preview finds no record left by the previous build, and the build
    // finds a record whose inputs no longer match.
    EXPECT_EQ(runs + 2, Runs());
    EXPECT_NEAR(c.volume, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
  }
}

TEST_F(PadReuse, PocketReusesItsPreviewAndItsOwnBoolean) {
  padfix::PadPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 100, 100), 50);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(40, 40, 50, 60, 50), 5);
  // The block is built before the counter is read, so its own run is left out of the comparison.
  Update(block);
  unsigned long runs = Runs();
  EXPECT_EQ(0, Preview(pocket));
  Update(pocket);
  EXPECT_EQ(runs + 1, Runs());
  EXPECT_NEAR(499000, padfix::Volume(padfix::BodyOut(pocket)), 1e-3);
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(pocket)));
}

// Up-to-date answers kept between questions: a plate and a chain of pockets whose answers are all
// asked (and kept) before an edit upstream, then asked again.
class KeptAnswers : public ::testing::Test {
 public:
  void SetUp() override {
    pad = part.Pad(part.RectangleSketch(0, 0, 100, 100), 10);
    features.push_back(pad);
    // The pockets span x 10 to 20, 40 to 50 and 70 to 80, so none overlap and each removes 10 x 10
    // x 5 = 500. In features, index 0 is the pad and 1 to 3 are the pockets in build order.
    for (int k = 0; k < 3; ++k)
      features.push_back(part.Pocket(part.RectangleSketch(10 + 30 * k, 10, 20 + 30 * k, 20, 10), 5));
    ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
    relations = ZOVIVogRelationFactory_var(static_cast<ZOVIContainer*>(part.Container()));
    ZOVISpecObject_var end = ZOVISpecAttrAccess_var(pad.get())->GetSpecObject(ZOVKeySetPym::GetKeyPrismEndLimit());
    ZOVIPrtLimit_var(end.get())->GetLengthParm(length);
    driver = parms->CreateLength("Driver", 0.0);
    // The driver gets 10 before the formula exists, and a1 in the formula text stands for the
    // first entry of inputs, so the plate stays 10 thick once the formula drives its length.
    ZOVIParmAsStored_var(driver.get())->ValuateStored(10.0);
    ZOVListValZOVIVogParm_var inputs;
    inputs.Append(driver);
    formula = relations->CreateFormula("Thickness", "", "", length, inputs, "a1", nullptr, ZOVVog::True);
    ASSERT_NE(formula.get(), nullptr);
    Update(features.back());
  }
  // Every feature's answer, asked from the last to the first (each answer is then kept).
  std::vector<bool> Answers() const {
    std::vector<bool> answers(features.size());
    // Testing before the decrement lets the loop reach index 0 and stop without the unsigned index
    // wrapping.
    for (size_t i = features.size(); i-- > 0;) answers[i] = features[i]->IsUpToDate(NULL_var) != 0;
    return answers;
  }
  std::vector<int> Builds() const {
    std::vector<int> builds;
    for (const auto& f : features) builds.push_back(padfix::BuildCount(f));
    return builds;
  }
  double LastVolume() const { return padfix::Volume(padfix::BodyOut(features.back())); }

  padfix::PadPart part;
  ZOVISpecObject_var pad;
  std::vector<ZOVISpecObject_var> features;
  ZOVIVogRelationFactory_var relations;
  ZOVIVogParm_var length, driver;
  ZOVIVogRelation_var formula;
};

TEST_F(KeptAnswers, AnEditUpstreamReachesEveryKeptAnswerAndTheUpdateRebuildsEachOnce) {
  // The pockets take the same 1500 at every thickness tried; a thickness of 12 gives 120000 - 1500
  // = 118500.
  const double pockets = 3 * 10 * 10 * 5;
  struct Case {
    const char* what;
    std::function<void(KeptAnswers&)> edit;
    double thickness;
  };
  // The rows share one fixture and depend on their order. The first leaves the driver at 12, so
  // the second row's formula gives 12 + 3 = 15. The third switches that formula off, which lets it
  // and the fourth write the length directly.
  const Case cases[] = {
      {"the driving parameter", [](KeptAnswers& t) { ZOVIParmAsStored_var(t.driver.get())->ValuateStored(12.0); }, 12},
      {"a new formula on the length",
       [](KeptAnswers& t) {
         ZOVListValZOVIVogParm_var inputs;
         inputs.Append(t.driver);
         t.formula = t.relations->CreateFormula("Thicker", "", "", t.length, inputs, "a1 + 3mm", nullptr, ZOVVog::True);
       },
       15},
      {"the formula switched off, then the length", [](KeptAnswers& t) {
         t.formula->Deactivate();
         ZOVIParmAsStored_var(t.length.get())->ValuateStored(20.0);
       },
       20},
      {"the pad's own length", [](KeptAnswers& t) { ZOVIPad_var(t.pad.get())->SetEndLength(25); }, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This is setup as much as a check: asking here is what puts a kept answer in every feature
    // before the edit. Without it the loop would not show that an edit reaches answers already
    // kept.
    EXPECT_EQ(std::vector<bool>(features.size(), true), Answers());
    std::vector<int> before = Builds();
    c.edit(*this);
    EXPECT_EQ(std::vector<bool>(features.size(), false), Answers());
    Update(features.back());
    EXPECT_EQ(std::vector<bool>(features.size(), true), Answers());
    std::vector<int> after = Builds();
    // The count must rise by exactly one: no rise would mean the edit was missed, and two that a
    // feature was built more than once in a single update.
    for (size_t i = 0; i < features.size(); ++i) EXPECT_EQ(before[i] + 1, after[i]) << "feature " << i;
    EXPECT_NEAR(100 * 100 * c.thickness - pockets, LastVolume(), 1e-3);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(features.back())));
  }
}

TEST_F(KeptAnswers, AnEditDownstreamLeavesTheAnswersUpstream) {
  ASSERT_EQ(std::vector<bool>(features.size(), true), Answers());
  std::vector<int> before = Builds();
  // This is the second of the three pockets. At 7 deep it removes 700 while the other two keep 500
  // each, so 100000 - 1000 - 700 = 98300 remains.
  ZOVIPrism_var(features[2].get())->SetEndLength(7);
  // The outer parentheses keep the commas of the braced list from splitting the macro's arguments.
  EXPECT_EQ((std::vector<bool>{true, true, false, false}), Answers());
  Update(features.back());
  std::vector<int> after = Builds();
  EXPECT_EQ((std::vector<int>{before[0], before[1], before[2] + 1, before[3] + 1}), after);
  EXPECT_NEAR(100 * 100 * 10 - 2 * 500 - 700, LastVolume(), 1e-3);
}

TEST(PadWithoutOperatorManagement, EveryRunRunsTheOperator) {
  // No fixture sets the switches here, so the test resets them itself. Preview and build then cost
  // two runs, against one in PadReuse.
  ZOVResetPrtSwitches();
  padfix::PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
  unsigned long runs = ZOVTopPrism::GetRunCount();
  EXPECT_EQ(0, ZOVIPrtPreview_var(pad.get())->ComputePreview());
  Update(pad);
  EXPECT_EQ(runs + 2, ZOVTopPrism::GetRunCount());
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
}

// The identical-input test of the prism's records.
TEST(PrismOpMngmentInput, IdenticalOnlyWhenEveryFieldAgrees) {
  // Each call returns a new record with the same values, so a pair differs only by what the case
  // changes in one of them.
  auto make = [] {
    auto* r = new ZOVPrtPrismOpMngmentInput;
    r->Direction = std::array<double, 3>{0, 0, 1};
    r->StartValue = 0.0;
    r->EndValue = 5.0;
    r->EndLimitingMode = 0;
    r->BooleanType = 1;
    r->SideFlag = 1;
    r->OuterMode = 1;
    return std::unique_ptr<ZOVPrtPrismOpMngmentInput>(r);
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The direction is compared with a tolerance that excludes its bound: 5e-11 passes, 1e-10 does
  // not. The end value has none, so the next double after 5.0 already differs. Assigning a
  // ProfilePart to one record leaves the answer at 1.
  struct Case {
    const char* name;
    std::function<void(ZOVPrtPrismOpMngmentInput&)> change;
    int identical;
  } cases[] = {
      {"unchanged", [](ZOVPrtPrismOpMngmentInput&) {}, 1},
      {"direction within 1e-10", [](ZOVPrtPrismOpMngmentInput& r) { (*r.Direction)[0] = 5e-11; }, 1},
      {"direction at 1e-10", [](ZOVPrtPrismOpMngmentInput& r) { (*r.Direction)[0] = 1e-10; }, 0},
      {"end value by one ulp", [](ZOVPrtPrismOpMngmentInput& r) { r.EndValue = std::nextafter(5.0, 6.0); }, 0},
      {"NaN thickness", [nan](ZOVPrtPrismOpMngmentInput& r) { r.ThinThickness1 = nan; }, 0},
      {"body tag on one side only", [](ZOVPrtPrismOpMngmentInput& r) { r.EndLimitingBodyTag = 7; }, 0},
      {"tag list length", [](ZOVPrtPrismOpMngmentInput& r) { r.StartLimitTags.Append(3); }, 0},
      {"side flag", [](ZOVPrtPrismOpMngmentInput& r) { r.SideFlag = 0; }, 0},
      {"outer mode", [](ZOVPrtPrismOpMngmentInput& r) { r.OuterMode = -1; }, 0},
      {"profile tags", [](ZOVPrtPrismOpMngmentInput& r) { r.ProfilePart = ZOVPrtProfileOpMngmentInput(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = make(), b = make();
    c.change(*b);
    // Both directions are asked because a value may be present in one record only, and the answer
    // must not depend on which side lacks it.
    EXPECT_EQ(c.identical, a->IsIdentical(b.get()));
    EXPECT_EQ(c.identical, b->IsIdentical(a.get()));
  }
  auto a = make();
  EXPECT_EQ(0, a->IsIdentical(nullptr));
  a->ThinThickness2 = nan;
  // NaN differs even from itself, so a record that holds one does not match itself.
  EXPECT_EQ(0, a->IsIdentical(a.get()));
}

}  // namespace

// A deferred build hands the caller its result and the inputs of its report: the profile's
// elements extruded from, the limiting plane as the top's geometry; the stored result stays.
TEST(PadDeferredBuild, HandsTheInputsOfItsReportToTheCaller) {
  padfix::PadPart part;
  ZOVISketch_var sketch = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pad = part.Pad(sketch, 5);
  // This build, made before deferral is switched on, stores the 5 long result of volume 1000 that
  // the deferred build must leave in place.
  Update(pad);
  // Nothing is drawn in this sketch; it only supplies a plane at height 12 as the limit.
  ZOVISketch_var limitSketch = part.Sketch(ZOVMathPoint(0, 0, 12));
  ZOVISpecObject_var plane;
  ASSERT_EQ(S_OK, limitSketch->GetPlaneElement(plane));
  ZOVIPrtManageFeatBuild_var manager(pad.get());
  ASSERT_TRUE(manager != NULL_var);
  manager->SetDeferredResult(1);
  ZOVIPad_var padItf(pad.get());
  padItf->SetEndType(3);
  padItf->SetEndElement(plane);
  Update(pad);
  ZOVListValZOVBaseUnknown_var inputs;
  ZOVListValZOVUnicodeString keys;
  EXPECT_EQ(S_OK, manager->GetReportInputs(inputs, keys));
  // The two lists run in parallel and are indexed from 1, so both sizes are asserted before any
  // entry is read.
  ASSERT_EQ(2, inputs.Size());
  ASSERT_EQ(2, keys.Size());
  EXPECT_TRUE(inputs[1]->IsEqual(ZOVBaseUnknown_var(sketch.get()).get()));
  EXPECT_EQ(ZOVUnicodeString(MfKeyExtrudedFrom), keys[1]);
  EXPECT_EQ(ZOVUnicodeString(MfKeyTopGeometry), keys[2]);
  // The deferred result reaches the plane, 200 x 12 = 2400, and is read from the manager, while
  // the pad's own output still measures 1000.
  EXPECT_NEAR(2400, padfix::Volume(manager->GetResult(1)), 1e-6);
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
  manager->SetDeferredResult(0);
  // With deferral off, the next update stores its result again: the offset moves the limit to 12 +
  // 3 = 15, and 200 x 15 = 3000.
  padItf->SetEndOffset(3);
  Update(pad);
  EXPECT_NEAR(3000, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
}
