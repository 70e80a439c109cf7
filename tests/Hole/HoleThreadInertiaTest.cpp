// What a thread adds to its part's inertia: half its thread material inside the part's solid.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIThread.h"
#include "ZOVMfBRepServices.h"

using namespace holefix;

namespace {

TEST(HoleThreadInertia, AThreadInADrilledHoleReportsHalfItsRing) {
  HolePart part(40, 20);
  ZOVISpecObject_var hole = part.Hole(20, 20, 0, 8.5, 20);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVISpecObject_var thread = part.PartFactory()->CreateThread(
      ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(24.25, 20, 10), 2), ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, 20), 2));
  ZOVIThread_var t(thread.get());
  ASSERT_TRUE(t != NULL_var);
  ZOVIInertiaFtrContribution_var inertia(thread.get());
  ASSERT_TRUE(inertia != NULL_var);
  double value = -1;
  // Not built yet: no thread body.
  EXPECT_EQ(E_FAIL, inertia->GetContribution(&value));
  EXPECT_EQ(-1, value);
  t->SetDiameter(10);
  t->SetBottomType(1);  // down to the hole's bottom
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
  // The ring from 4.25 to 5 along the 20 mm of thread lies in the block: half of it.
  ASSERT_EQ(S_OK, inertia->GetContribution(&value));
  EXPECT_NEAR(0.5 * kPi * (25 - 4.25 * 4.25) * 20, value, 1e-3);
  // Asked again, the same; the part is left as it was.
  const double volume = padfix::Volume(padfix::BodyOut(thread));
  ASSERT_EQ(S_OK, inertia->GetContribution(&value));
  EXPECT_NEAR(0.5 * kPi * (25 - 4.25 * 4.25) * 20, value, 1e-3);
  EXPECT_NEAR(volume, padfix::Volume(padfix::BodyOut(thread)), 1e-9);
  EXPECT_EQ(E_FAIL, inertia->GetContribution(nullptr));
  // A deactivated thread adds nothing.
  ZOVIMechanicalProperties_var properties(thread.get());
  ASSERT_TRUE(properties != NULL_var);
  properties->Deactivate();
  value = -1;
  EXPECT_EQ(E_FAIL, inertia->GetContribution(&value));
  EXPECT_EQ(-1, value);
}

}  // namespace
