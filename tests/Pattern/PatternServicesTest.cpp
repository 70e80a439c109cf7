// Pattern services: the boolean type of a pattern's copies from the item's polarity and its body's,
// by the level-0 rule and the newer one; what a patterned user feature or patternable item
// contributes; deactivated positions; grid positions of points and orientations; the circular
// pattern's rotation centre.
#include <gtest/gtest.h>

#include <string>

#include "ZOVGridPatternFixture.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtFactory.h"
#include "ZOVICircPatt.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRectPatternEdits.h"

namespace {

struct PolarityCase {
  const char* name;
  bool pocket;        // the item: a pocket, else a pad
  bool removingBody;  // the body holding the item removes material
  int level;          // NewPolarity1 of the pattern
  int newSwitch;      // new_polarity_patt
  int type;           // expected
};

class PatternPolarity : public ::testing::TestWithParam<PolarityCase> {};

TEST_P(PatternPolarity, FollowsTheItemAndItsBody) {
  const PolarityCase& c = GetParam();
  ZOVPrtSwitchOverride rule("new_polarity_patt", c.newSwitch);
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var item = c.pocket ? part.Pocket(part.RectangleSketch(0, 0, 5, 5, 10), 5)
                                     : part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  ZOVISpecObject_var body = ZOVIMechanicalFeature_var(item.get())->GetMechanicalFather();
  ASSERT_TRUE(body != NULL_var);
  ASSERT_EQ(item->Update(NULL_var), 0);
  if (c.removingBody) ZOVIMechanicalTool_var(body.get())->SetPolarity(ZOVUnicodeString(PrtRemove));
  ZOVISpecObject_var pattern = part.Grid(item, 2, 1, 20, 10);
  ASSERT_TRUE(pattern != NULL_var);
  gridfix::SetLevel(pattern, c.level);
  ASSERT_EQ(ZOVMfAlgoConfigServices::GetLevel(pattern.get(), NewPolarity1), c.level);
  ZOVDynBooleanType type = 0;
  EXPECT_EQ(ZOVPrtPatternServices::ComputePolarity(ZOVIPrtPattern_var(pattern.get()), type), 0);
  EXPECT_EQ(type, c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternPolarity,
    ::testing::Values(
        // Level 0: the item's polarity, swapped inside a removing body.
        PolarityCase{"OldPocket", true, false, 0, 0, 3}, PolarityCase{"OldPad", false, false, 0, 0, 1},
        PolarityCase{"OldPocketInRemovingBody", true, true, 0, 0, 1},
        PolarityCase{"OldPadInRemovingBody", false, true, 0, 0, 3},
        // The newer rule: removed when the item's polarity differs from its body's.
        PolarityCase{"NewPocket", true, false, 120, 0, 3}, PolarityCase{"NewPad", false, false, 120, 0, 1},
        PolarityCase{"NewPocketInRemovingBody", true, true, 120, 0, 1},
        PolarityCase{"NewPadInRemovingBody", false, true, 120, 0, 3},
        // The switch takes the newer rule at level 0 as well.
        PolarityCase{"SwitchPocketInRemovingBody", true, true, 0, 1, 1}),
    [](const ::testing::TestParamInfo<PolarityCase>& i) { return std::string(i.param.name); });

// A feature whose polarity differs from its body's is removed, unless it takes no body in at levels
// 10-99 and from 104: a pocket before its first build.
TEST(PatternPolarityOf, AFeatureWithoutBodyInDependsOnTheLevel) {
  padfix::PadPart part;
  part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  struct {
    int level, type;
  } cases[] = {{120, 1}, {104, 1}, {103, 3}, {100, 3}, {99, 1}, {10, 1}, {9, 3}};
  for (const auto& c : cases) {
    ZOVDynBooleanType type = 0;
    EXPECT_EQ(ZOVPrtPatternServices::ComputePolarityOf(pocket, c.level, 0, type), 0);
    EXPECT_EQ(type, c.type) << "level " << c.level;
  }
  // A null item is added.
  ZOVDynBooleanType type = 0;
  EXPECT_EQ(ZOVPrtPatternServices::ComputePolarityOf(NULL_var, 120, 0, type), 0);
  EXPECT_EQ(type, 1);
}

// A mirror of the current solid, of polarity "None", adds whatever the level, where a pocket of the
// same level would cut.
TEST(PatternPolarityOf, AMirrorIsAdded) {
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var plane = part.Plane(ZOVMathPoint(50, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var mirror = part.PartFactory()->CreateMirror(plane, ZOVListValZOVISpecObject_var());
  ASSERT_TRUE(mirror);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  for (int level : {120, 103, 9}) {
    ZOVDynBooleanType type = 0;
    EXPECT_EQ(ZOVPrtPatternServices::ComputePolarityOf(mirror, level, 0, type), 0);
    EXPECT_EQ(type, 1) << "level " << level;
    if (level == 120) continue;
    EXPECT_EQ(ZOVPrtPatternServices::ComputePolarityOf(pocket, level, 0, type), 0);
    EXPECT_EQ(type, 3) << "a pocket at level " << level;
  }
}

// Only a patternable item or a user-feature instance gives a body: the object given answers neither.
TEST(PatternBodyFromUDF, NullAndAFeatureThatIsNeither) {
  padfix::PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ASSERT_EQ(pad->Update(NULL_var), 0);
  ZOVBody_var body;
  EXPECT_EQ(ZOVPrtPatternServices::GetBodyFromUDF(NULL_var, body), E_INVALIDARG);
  EXPECT_FALSE(body);
  EXPECT_EQ(ZOVPrtPatternServices::GetBodyFromUDF(ZOVBaseUnknown_var(pad.get()), body), E_FAIL);
  EXPECT_FALSE(body) << "the body is left as it was";
}

}  // namespace

namespace {

// The deactivated positions of a 3 x 2 grid, added to the count given.
TEST(PatternDeactivatedInstances, CountedOverTheGridAndAddedToTheCount) {
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 60, 40), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  ZOVISpecObject_var pattern = part.Grid(pocket, 3, 2, 10, 10);
  ASSERT_TRUE(pattern);
  int count = 0;
  EXPECT_EQ(ZOVPrtPatternServices::GiveNbInstancesDeactivated(ZOVIPrtPattern_var(pattern.get()), count), 0);
  EXPECT_EQ(count, 0);
  rectfix::SetSite(pattern, 2, 1, 0);
  EXPECT_EQ(ZOVPrtPatternServices::GiveNbInstancesDeactivated(ZOVIPrtPattern_var(pattern.get()), count), 0);
  EXPECT_EQ(count, 1);
  count = 5;
  ZOVPrtPatternServices::GiveNbInstancesDeactivated(ZOVIPrtPattern_var(pattern.get()), count);
  EXPECT_EQ(count, 6) << "the count is not reset";
  EXPECT_EQ(ZOVPrtPatternServices::GiveNbInstancesDeactivated(NULL_var, count), E_FAIL);
}

}  // namespace

namespace {

// A pattern of the bar's pocket, built.
ZOVISpecObject_var Built(const ZOVISpecObject_var& iPattern) {
  EXPECT_TRUE(iPattern);
  if (iPattern) EXPECT_EQ(0, iPattern->Update(NULL_var));
  return iPattern;
}

// Three pockets along X, 10 apart, the anchor at the pocket's box centre (5, 5, 7.5).
TEST(PatternGridPositions, APointAndTheItemFoundInTheGrid) {
  pattfix::PocketBar part;
  ZOVIPrtPattern_var query(Built(part.Rect()).get());
  ASSERT_TRUE(query);
  const struct {
    ZOVMathPoint point;
    int i, j;
  } cases[] = {{ZOVMathPoint(25, 5, 7.5), 2, 0}, {ZOVMathPoint(15, 5, 7.5), 1, 0}, {ZOVMathPoint(15, 6, 7.5), 3, 1}};
  for (const auto& c : cases) {
    int i = -1, j = -1;
    ZOVPrtPatternServices::FindPositionInGrid(query, c.point, i, j);
    EXPECT_EQ(i, c.i);
    EXPECT_EQ(j, c.j);
  }
  int i = -1, j = -1;
  ZOVPrtPatternServices::ItemPositionInGrid(query, i, j);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 0);
  i = j = -1;
  ZOVPrtPatternServices::FindPositionInGrid(NULL_var, ZOVMathPoint(0, 0, 0), i, j);
  EXPECT_EQ(i, -1) << "nothing without pattern";
}

// Only an orientation there and no identity replaces the transformation.
TEST(PatternGridPositions, AnOrientationReplacesTheTransformation) {
  ZOVMathTransformation turn(ZOVMathLine(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)), 1.0), identity;
  ZOVListPtrZOVMathTransformation orientations;
  orientations.Append(&turn);
  orientations.Append(&identity);
  orientations.Append(nullptr);
  const ZOVMathTransformation move(ZOVMathVector(5, 0, 0));
  for (int index : {0, 2, 3, 4}) {
    ZOVMathTransformation out = move;
    EXPECT_EQ(ZOVPrtPatternServices::AffectTransfoWithOrientation(index, 0, orientations, &out), 0);
    EXPECT_NEAR(((out * ZOVMathPoint(0, 0, 0)) - ZOVMathPoint(5, 0, 0)).Norm(), 0, 1e-12) << index;
  }
  ZOVMathTransformation out = move;
  EXPECT_EQ(ZOVPrtPatternServices::AffectTransfoWithOrientation(1, 0, orientations, &out), 0);
  EXPECT_NEAR(((out * ZOVMathPoint(1, 0, 0)) - (turn * ZOVMathPoint(1, 0, 0))).Norm(), 0, 1e-12);
  EXPECT_EQ(ZOVPrtPatternServices::AffectTransfoWithOrientation(1, 0, orientations, nullptr), E_FAIL);
}

// The circular pattern's axis (the plane's normal through its origin) faces the pocket's box centre
// (5, 5, 7.5) at (0, 0, 7.5).
TEST(CircPatternCenter, TheFootOfThePerpendicularFromTheAnchor) {
  pattfix::PocketBar part;
  ZOVICircPatt_var circ(Built(part.Circ()).get());
  ASSERT_TRUE(circ);
  EXPECT_NEAR((circ->GetRotationCenter() - ZOVMathPoint(0, 0, 7.5)).Norm(), 0, 1e-9);
}

}  // namespace
