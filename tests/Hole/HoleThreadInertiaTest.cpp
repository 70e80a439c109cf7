// What a thread adds to its part's inertia: half its thread material inside the part's solid.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtThread.h"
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

// A thread's tool of mode 2 is its thread material: the ring between the drill and the thread
// diameters over the thread's length, inside the block. Another mode, or the tool of another
// thread, gives nothing.
TEST(HoleThreadInertia, AThreadsToolIsItsRingInTheSolid) {
  HolePart part(40, 20);
  ZOVISpecObject_var threads[2];
  const double x[2] = {12, 28};
  for (int i = 0; i < 2; ++i) {
    ZOVISpecObject_var hole = part.Hole(x[i], 20, 0, 8.5, 20);
    ASSERT_EQ("", UpdateKey(hole));
    threads[i] = part.PartFactory()->CreateThread(ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(x[i] + 4.25, 20, 10), 2),
                                                  ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(1, 1, 20), 2));
    ZOVIThread_var t(threads[i].get());
    ASSERT_TRUE(t != NULL_var);
    t->SetDiameter(10);
    t->SetBottomType(1);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(threads[i], &diagnostic)) << diagnostic;
  }
  ZOVIPrtThread_var first(threads[0].get()), second(threads[1].get());
  ASSERT_TRUE(first != NULL_var && second != NULL_var);
  ZOVBaseUnknown_var tool, otherTool;
  ZOVBody_var body;
  EXPECT_EQ(E_FAIL, first->ComputeToolSpec(tool, 1));
  EXPECT_TRUE(tool == NULL_var);
  ASSERT_EQ(S_OK, first->ComputeToolSpec(tool, 2));
  ASSERT_EQ(S_OK, second->ComputeToolSpec(otherTool, 2));
  ASSERT_TRUE(tool != NULL_var && otherTool != NULL_var);
  EXPECT_EQ(E_FAIL, first->GetToolBody(otherTool, body));
  EXPECT_TRUE(body == NULL_var);
  ASSERT_EQ(S_OK, first->GetToolBody(tool, body));
  ASSERT_TRUE(body != NULL_var);
  EXPECT_NEAR(kPi * (25 - 4.25 * 4.25) * 20, padfix::Volume(body.get()), 1e-3);
  EXPECT_TRUE(padfix::IsValidSolid(body.get()));
  ZOVMathBox box = body->GetBoundingBox();
  EXPECT_NEAR(12, box.GetCenter().GetX(), 1e-3);
  body = nullptr;
  first->ReleaseTemporaryGeometry();
  // Half of it is the thread's contribution.
  double value = -1;
  ASSERT_EQ(S_OK, ZOVIInertiaFtrContribution_var(threads[0].get())->GetContribution(&value));
  EXPECT_NEAR(0.5 * kPi * (25 - 4.25 * 4.25) * 20, value, 1e-3);
}

}  // namespace
