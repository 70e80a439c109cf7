// What the pattern operator of a rectangular or circular pattern receives besides its instances:
// the regular grid (counts, a count of 1 counting as none, and one step per direction to the
// item's neighbour, backward from the last instance) and a support plane through the anchor point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ZOVGridPatternFixture.h"
#include "ZOVICircPatt.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathPoint.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVTopPattern.h"

namespace {

const double kPi = 3.14159265358979323846;

struct GridCase {
  const char* name;
  int n1, n2, nu, nv;
  int level;  // NewPolarity1 (0: as stamped)
  int count1, count2;
  int hasStep1, hasStep2;
  double step1[3], step2[3];
};

class PatternListOperatorGrid : public ::testing::TestWithParam<GridCase> {};

void ExpectTranslation(const ZOVMathTransformation& iStep, const double iVector[3], const char* iWhat) {
  ZOVMathVector v;
  EXPECT_TRUE(iStep.IsTranslation(&v)) << iWhat;
  EXPECT_NEAR(v.GetX(), iVector[0], 1e-9) << iWhat;
  EXPECT_NEAR(v.GetY(), iVector[1], 1e-9) << iWhat;
  EXPECT_NEAR(v.GetZ(), iVector[2], 1e-9) << iWhat;
}

TEST_P(PatternListOperatorGrid, TheRectangularGridGoesToTheOperator) {
  const GridCase& c = GetParam();
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(40, 20, 45, 25, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVISpecObject_var pattern =
      part.PartFactory()->CreateRectPatt(pocket, xy, xy, true, true, c.n1, c.n2, 10, 10, c.nu, c.nv, 0);
  ASSERT_TRUE(pattern);
  if (c.level) gridfix::SetLevel(pattern, c.level);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const ZOVTopPatternDescription d = ZOVTopPattern::GetLastRunDescription();
  EXPECT_EQ(d.instances, c.n1 * c.n2 - 1);
  EXPECT_EQ(d.gridKind, 1);
  EXPECT_EQ(d.counts[0], c.count1);
  EXPECT_EQ(d.counts[1], c.count2);
  EXPECT_EQ(d.hasStep[0], c.hasStep1);
  EXPECT_EQ(d.hasStep[1], c.hasStep2);
  if (c.hasStep1) ExpectTranslation(d.steps[0], c.step1, "first step");
  if (c.hasStep2) ExpectTranslation(d.steps[1], c.step2, "second step");
  // The plane of the two directions through the anchor, the centre of the pocket's tool.
  ASSERT_EQ(d.hasPlane, 1);
  EXPECT_NEAR(std::fabs(d.planeNormal.GetZ()), 1.0, 1e-9);
  EXPECT_NEAR(d.planeOrigin.GetZ(), 7.5, 1e-6);
  // The item is the feature entering the pattern: a pattern of the body, no partial body.
  EXPECT_EQ(d.partialBody, 0);
  EXPECT_EQ(d.spacingList, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternListOperatorGrid,
    ::testing::Values(
        GridCase{"ItemFirst", 3, 2, 1, 1, 0, 3, 2, 1, 1, {10, 0, 0}, {0, 10, 0}},
        // The last instance of both directions steps backward along both.
        GridCase{"ItemLastOfBoth", 3, 2, 3, 2, 0, 3, 2, 1, 1, {-10, 0, 0}, {0, -10, 0}},
        GridCase{"ItemLastOfTheFirst", 3, 2, 3, 1, 0, 3, 2, 1, 1, {-10, 0, 0}, {0, 10, 0}},
        // At level 7 an item off the last row has its steps exchanged; level 8 does not.
        GridCase{"Level7ExchangesTheSteps", 3, 2, 1, 1, 7, 3, 2, 1, 1, {0, 10, 0}, {10, 0, 0}},
        GridCase{"Level7KeepsThemOnTheLastRow", 3, 2, 3, 1, 7, 3, 2, 1, 1, {-10, 0, 0}, {0, 10, 0}},
        GridCase{"Level8KeepsTheSteps", 3, 2, 1, 1, 8, 3, 2, 1, 1, {10, 0, 0}, {0, 10, 0}},
        // One row: no second direction; its step comes from the transformations.
        GridCase{"OneRow", 3, 1, 1, 1, 0, 3, 0, 1, 0, {10, 0, 0}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

// A circular pattern's steps come from its transformations: one crown counts as none, the angular
// step is the turn to the next place; the plane is normal to the axis.
TEST(PatternListOperator, TheCircularGridStepsFromItsTransformations) {
  pattfix::PocketBar bar;
  ZOVISpecObject_var circ = bar.Circ();
  ASSERT_TRUE(circ);
  ASSERT_EQ(0, circ->Update(NULL_var));
  const ZOVTopPatternDescription d = ZOVTopPattern::GetLastRunDescription();
  EXPECT_EQ(d.gridKind, 2);
  EXPECT_EQ(d.counts[0], 0);
  EXPECT_EQ(d.counts[1], 4);
  EXPECT_EQ(d.hasStep[0], 0);
  ASSERT_EQ(d.hasStep[1], 1);
  double angle = 0;
  EXPECT_TRUE(d.steps[1].IsRotation(angle));
  EXPECT_NEAR(std::fabs(angle), kPi / 2, 1e-9);
  ASSERT_EQ(d.hasPlane, 1);
  EXPECT_NEAR(std::fabs(d.planeNormal.GetZ()), 1.0, 1e-9);
  // The plane is made on the pattern's own two directions, in their order.
  ZOVICircPatt_var frame(circ.get());
  ZOVMathVector first = frame->GetFirstDirection();
  first.Normalize();
  EXPECT_NEAR((d.planeFirstDirection - first).Norm(), 0.0, 1e-9);
}

// Without a second direction reference the plane comes from the item's sketch when the pattern
// does not copy the whole body (a feature follows the item), else from the first direction and
// (direction + (1, 2, 3)) normalized.
TEST(PatternListOperator, APlaneFromTheSketchElseTheFallback) {
  for (bool followed : {true, false}) {
    SCOPED_TRACE(followed ? "a feature after the item" : "the item enters the pattern");
    pattfix::WithPlanes<padfix::PadPart> part;
    part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
    ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(40, 20, 45, 25, 10), 5);
    if (followed) part.Pad(part.RectangleSketch(0, 0, 10, 10, 10), 5);
    ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    ZOVISpecObject_var pattern =
        part.PartFactory()->CreateRectPatt(pocket, xy, ZOVISpecObject_var(), true, true, 3, 1, 10, 10, 1, 1, 0);
    ASSERT_TRUE(pattern);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    const ZOVTopPatternDescription d = ZOVTopPattern::GetLastRunDescription();
    ASSERT_EQ(d.hasPlane, 1);
    const ZOVMathVector n = d.planeNormal;
    if (followed) {
      // The pocket's sketch plane, z = 10.
      EXPECT_NEAR(std::fabs(n.GetZ()), 1.0, 1e-9);
      EXPECT_NEAR(d.planeOrigin.GetZ(), 10.0, 1e-9);
    } else {
      // (1, 0, 0) x (2, 2, 3): along (0, -3, 2).
      const double k = std::sqrt(13.0);
      EXPECT_NEAR(std::fabs(n.GetX()), 0.0, 1e-9);
      EXPECT_NEAR(std::fabs(n.GetY()), 3 / k, 1e-9);
      EXPECT_NEAR(std::fabs(n.GetZ()), 2 / k, 1e-9);
    }
  }
}

// A pocket sketched on a datum plane: the pattern takes a copy of that support plane when its
// direction lies in it; a support plane across the direction gives none, and the fallback plane is
// used.
TEST(PatternListOperator, ASketchsSupportPlaneIsCopiedWhenTheDirectionLiesInIt) {
  struct Row {
    const char* name;
    ZOVMathPoint origin;
    ZOVMathVector h, v;
    bool fromSketch;
  } rows[] = {{"a support plane z = 10", ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), true},
              {"a support plane x = 40 across the direction", ZOVMathPoint(40, 0, 0), ZOVMathVector(0, 1, 0),
               ZOVMathVector(0, 0, 1), false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pattfix::WithPlanes<padfix::PadPart> part;
    part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
    ZOVISketch_var sketch = factory->CreateSketch(row.origin, row.h, row.v, 1);
    ASSERT_TRUE(sketch);
    ZOVISpecObject_var support;
    ASSERT_EQ(S_OK, sketch->GetPlaneElement(support));
    ASSERT_TRUE(support);
    ZOVIPrtProceduralView_var(sketch.get())->InsertInProceduralView(NULL_var);
    padfix::Rectangle(sketch, 20, 2, 25, 8);
    ZOVISpecObject_var pocket = part.Pocket(sketch, 5);
    part.Pad(part.RectangleSketch(0, 0, 10, 10, 10), 5);
    ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    ZOVISpecObject_var pattern =
        part.PartFactory()->CreateRectPatt(pocket, xy, ZOVISpecObject_var(), true, true, 3, 1, 10, 10, 1, 1, 0);
    ASSERT_TRUE(pattern);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    const ZOVTopPatternDescription d = ZOVTopPattern::GetLastRunDescription();
    ASSERT_EQ(d.hasPlane, 1);
    if (row.fromSketch) {
      EXPECT_NEAR(std::fabs(d.planeNormal.GetZ()), 1.0, 1e-9);
      EXPECT_NEAR(d.planeOrigin.GetZ(), 10.0, 1e-9);
    } else {
      const double k = std::sqrt(13.0);
      EXPECT_NEAR(std::fabs(d.planeNormal.GetX()), 0.0, 1e-9);
      EXPECT_NEAR(std::fabs(d.planeNormal.GetY()), 3 / k, 1e-9);
      EXPECT_NEAR(std::fabs(d.planeNormal.GetZ()), 2 / k, 1e-9);
    }
  }
}

// The spacing-list option: a rectangular direction in mode 3 (the second here, of one instance, so
// that the places stay); a circular pattern's angular mode 3 is no spacing list.
TEST(PatternListOperator, SpacingModesSwitchTheSpacingListOn) {
  struct Row {
    bool circular;
    int mode;
    int spacingList;
  } rows[] = {{false, 3, 1}, {false, 2, 0}, {true, 3, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.circular ? "circular " : "rectangular ") + std::to_string(row.mode));
    pattfix::PocketBar bar;
    ZOVISpecObject_var pattern = row.circular ? bar.Circ() : bar.Rect();
    ASSERT_TRUE(pattern);
    ZOVISpecAttrKey* key = row.circular ? ZOVKeySetPym::GetKeyCircPatternCombo1() : ZOVKeySetPym::GetKeyRectPatternCombo2();
    ASSERT_EQ(S_OK, SetAttributeInteger(ZOVISpecAttrAccess_var(pattern.get()), key, row.mode));
    ASSERT_EQ(0, pattern->Update(NULL_var));
    EXPECT_EQ(ZOVTopPattern::GetLastRunDescription().spacingList, row.spacingList);
  }
}

}  // namespace
