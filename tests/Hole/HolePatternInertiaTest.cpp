// What a pattern of a tapped hole adds to its part's inertia: the hole's thread material once for
// every copy, the hole's own place and the deactivated positions not counted.
#include <gtest/gtest.h>

#include "LifeCycleObject.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVISketchFactory.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

TEST(HolePatternInertia, APatternReportsItsCopiesOfTheThreadMaterial) {
  const double m6 = 16.5 * kPi;  // half an M6 thread's material
  const struct {
    const char* name;
    bool tapped;
    int n1, n2, deactivated;
    double value;  // from 5 passed in
  } cases[] = {{"3 x 2 tapped", true, 3, 2, 0, 5 * m6},
               {"3 x 2 tapped, one position off", true, 3, 2, 1, 4 * m6},
               {"a row of 2 tapped", true, 2, 1, 0, m6},
               {"3 x 2 plain, the value left", false, 3, 2, 0, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(60, 20);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 10);
    if (c.tapped) {
      ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
    }
    ASSERT_EQ("", UpdateKey(hole));
    ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                               ->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var xy;
    ASSERT_EQ(S_OK, datum->GetPlaneElement(xy));
    ZOVISpecObject_var pattern =
        part.PartFactory()->CreateRectPatt(hole, xy, xy, true, true, c.n1, c.n2, 15, 15, 1, 1, 0);
    ASSERT_TRUE(pattern != NULL_var);
    if (c.deactivated) {
      ZOVIPrtSite_var site(ZOVIRectPatt_var(pattern.get())->GetSite().get());
      ASSERT_TRUE(site != NULL_var);
      site->Load();
      site->Init(c.n1, c.n2);
      ASSERT_EQ(S_OK, site->SetValue(2, 1, 0));
      site->ReleaseCache(1);
    }
    ZOVIInertiaFtrContribution_var inertia(pattern.get());
    ASSERT_TRUE(inertia != NULL_var);
    double value = 5;
    EXPECT_EQ(S_OK, inertia->GetContribution(&value));
    EXPECT_NEAR(c.value, value, 1e-6);
  }
}

}  // namespace

namespace {

// Two tapped holes: a pattern of the current solid copies what made it, both holes once a copy; a
// pattern of the second hole copies that hole alone, though the hole is the solid it follows:
// the geometry drills two more of it, and the thread material counted is two of its own.
TEST(HolePatternInertia, APatternOfTheCurrentSolidCountsWhatMadeItAPatternOfItsLastHoleThatHole) {
  const double m6 = 16.5 * kPi;
  HolePart part(60, 20);
  ZOVISpecObject_var first = part.Hole(5, 45, 0, 4, 10), second = part.Hole(5, 5, 0, 4, 10);
  for (const ZOVISpecObject_var& hole : {first, second}) {
    ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
    ASSERT_EQ("", UpdateKey(hole));
  }
  const double before = padfix::Volume(padfix::BodyOut(second)), drilled = (60 * 60 * 20 - before) / 2;
  ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                             ->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
  ZOVISpecObject_var xy;
  ASSERT_EQ(S_OK, datum->GetPlaneElement(xy));
  const struct {
    const char* name;
    ZOVISpecObject_var item;
    double value;
  } cases[] = {{"of the current solid", ZOVISpecObject_var(), 2 * 2 * m6}, {"of the second hole", second, 2 * m6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(c.item, xy, xy, true, true, 3, 1, 15, 15, 1, 1, 0);
    ASSERT_TRUE(pattern != NULL_var);
    unsigned char current = 0;
    ZOVIPrtPattern_var(pattern.get())->GetIfPatternOfCurrentSolid(current);
    EXPECT_EQ(1, current);
    double value = 5;
    EXPECT_EQ(S_OK, ZOVIInertiaFtrContribution_var(pattern.get())->GetContribution(&value));
    EXPECT_NEAR(c.value, value, 1e-6);
    if (!c.item) {
      LifeCycleObject_var(pattern.get())->remove();
      continue;
    }
    ASSERT_EQ("", UpdateKey(pattern));
    EXPECT_NEAR(before - 2 * drilled, padfix::Volume(padfix::BodyOut(pattern)), 1e-3);
  }
}

}  // namespace
