// What a pattern of a tapped hole adds to its part's inertia: the hole's thread material once for
// every copy, the hole's own place and the deactivated positions not counted.
#include <gtest/gtest.h>

#include "ZOVIInertiaFtrContribution.h"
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
