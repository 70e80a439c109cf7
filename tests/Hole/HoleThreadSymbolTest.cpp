// The symbolic thread of a threaded hole: a solid of revolution filling the thread's zone to the
// thread diameter, with a 30 degree run-out to the drill when the thread stops short of the bottom.
#include <gtest/gtest.h>

#include "ZOVIPrtHole.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

// A frustum of height h between radii R and r.
double Frustum(double h, double R, double r) { return kPi * h / 3.0 * (R * R + R * r + r * r); }

TEST(HoleThreadSymbol, TheThreadZoneItsRunOutAndItsStart) {
  const double runOut = std::sqrt(3.0) / 2.0;  // a 6 mm thread in a 5 mm drill
  const struct {
    const char* name;
    int type, mode;
    double threadDepth;
    double volume, top;  // top: the symbol's highest z (the block's top at 20)
  } cases[] = {
      {"short of the bottom", 0, 0, 12, kPi * 9 * 12 + Frustum(runOut, 3, 2.5), 20},
      {"to the bottom", 0, 0, 15, kPi * 9 * 15, 20},
      {"always four points", 0, 4, 12, kPi * 9 * 12, 20},
      {"no run-out", 0, 1, 12, kPi * 9 * 12, 20},
      // Below a counterbore 4 deep: 11 of thread reach the bottom.
      {"counterbored", 2, 0, 11, kPi * 9 * 11, 16},
      // Below a 90 degree countersink 2 deep: from 1.5 down, where the cone meets the thread diameter.
      {"countersunk", 3, 0, 12, kPi * 9 * 10.5 + Frustum(runOut, 3, 2.5), 18.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(10, 10, c.type, 5, 15);
    H(hole)->SetThreadType(1);
    H(hole)->SetThreadDiameter(6);
    H(hole)->SetThreadDepth(c.threadDepth);
    if (c.type == 2) {
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(9);
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDepth(4);
    }
    if (c.type == 3) {
      ZOVICounterSunkHole_var(hole.get())->SetCounterSunkMode(0);
      ZOVICounterSunkHole_var(hole.get())->SetCounterSunkDepth(2);
      ZOVICounterSunkHole_var(hole.get())->SetCounterSunkAngle(90);
    }
    ZOVIPrtHole_var priv(hole.get());
    ZOVBody_var symbol;
    priv->ComputeThreadSymbolicBody(symbol, NULL_var, c.mode);
    ASSERT_TRUE(symbol != NULL_var);
    EXPECT_TRUE(padfix::IsValidSolid(symbol.get()));
    EXPECT_NEAR(c.volume, padfix::Volume(symbol.get()), 1e-6);
    const std::vector<double> box = padfix::Box(symbol.get());
    EXPECT_NEAR(c.top, box[5], 1e-6);
    EXPECT_NEAR(7, box[0], 1e-6);  // the thread's radius around x = 10
    priv->CleanSymbolicData();
  }
}

TEST(HoleThreadSymbol, NoSymbolWithoutAThreadWiderThanTheDrillOrWithAFlatCountersink) {
  const struct {
    const char* name;
    int threaded;
    double threadDiameter, sinkAngle;
  } cases[] = {{"not threaded", 0, 6, 90}, {"as wide as the drill", 1, 5, 90}, {"narrower", 1, 4, 90}, {"flat countersink", 1, 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(10, 10, 3, 5, 15);
    H(hole)->SetThreadType(c.threaded);
    H(hole)->SetThreadDiameter(c.threadDiameter);
    H(hole)->SetThreadDepth(12);
    ZOVICounterSunkHole_var(hole.get())->SetCounterSunkMode(0);
    ZOVICounterSunkHole_var(hole.get())->SetCounterSunkDepth(2);
    ZOVICounterSunkHole_var(hole.get())->SetCounterSunkAngle(c.sinkAngle);
    ZOVBody_var symbol;
    ZOVIPrtHole_var(hole.get())->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
    EXPECT_TRUE(symbol == NULL_var);
  }
}

}  // namespace

#include "ZOVMathTransformation.h"

namespace {

// A drawing shows a tapped hole's thread in the views whose plane holds the hole's axis.
TEST(HoleThreadSymbol, AViewPlaneHoldsTheAxisOfATappedHole) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 5, 15);
  ZOVIPrtHole_var priv(hole.get());
  ZOVMathPlane front(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));  // holds z
  ZOVMathPlane top(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));    // normal to z
  ZOVRawCollPV planes;
  planes.Append(&top);
  EXPECT_EQ(E_FAIL, priv->CheckViewPlanes(&planes, nullptr));  // not threaded
  H(hole)->SetThreadType(1);
  EXPECT_EQ(S_OK, priv->CheckViewPlanes(nullptr, nullptr));
  EXPECT_EQ(E_FAIL, priv->CheckViewPlanes(&planes, nullptr));
  planes.Append(&front);
  EXPECT_EQ(S_OK, priv->CheckViewPlanes(&planes, nullptr));
  // The axis turned to x by a quarter turn about y lies in the top view.
  ZOVRawCollPV topOnly;
  topOnly.Append(&top);
  const ZOVMathTransformation turn(ZOVMathLine(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0)), kPi / 2);
  EXPECT_EQ(S_OK, priv->CheckViewPlanes(&topOnly, &turn));
}

}  // namespace
