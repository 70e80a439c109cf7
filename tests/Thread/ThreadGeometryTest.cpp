// The thread profile and its revolution: run-outs, build flags, conical supports and the volume
// operator.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ZOVElementarySurface.h"
#include "ZOVHoleFixture.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVThreadStandardTable.h"
#include "ZOVTopThreadVolume.h"

using namespace holefix;

namespace {

const double kTol = 1e-3;

TEST(ThreadGeometry, ProfileRunOutAndBuildFlags) {
  const double r3 = 20 + std::sqrt(3.0);
  const struct Case {
    const char* name;
    double supportLength;
    int flag, count;
    double endU, endV;  // the third point
  } cases[] = {
      {"run-out on a long support", 30, 0, 5, 5, r3},
      {"run-out cut back to the support's end", 21, 0, 5, 5, 21},
      {"thread to the support's end: no run-out", 20.0005, 0, 4, 0, 20},
      {"flag 4: never a run-out", 30, 4, 4, 0, 20},
      {"flag 1: the run-out radial", 30, 1, 5, 5, 20},
      {"flag 2: the volume between the diameters", 30, 2, 4, 5, r3},
      {"flag 2 to the support's end", 20, 2, 4, 5, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double p[5][2];
    int count = 0;
    ZOVPrtThreadServices::ComputeProfile(20, 8, 10, c.supportLength, c.flag, kTol, p, count);
    EXPECT_EQ(c.count, count);
    EXPECT_NEAR(4.0, p[0][0], 1e-12);
    EXPECT_NEAR(0.0, p[0][1], 1e-12);
    EXPECT_NEAR(4.0, p[1][0], 1e-12);
    EXPECT_NEAR(20.0, p[1][1], 1e-12);
    EXPECT_NEAR(c.endU, p[2][0], 1e-9);
    EXPECT_NEAR(c.endV, p[2][1], 1e-9);
  }
  // The revolved volume of flag 2 on a long support: the annulus and its run-out cone.
  HolePart part(10);
  const double h = std::sqrt(3.0);
  const double expected = kPi * (25 - 16) * 20 + kPi * h * (25 - (25 + 20 + 16) / 3.0);
  ZOVBody_var body = ZOVPrtThreadServices::CreateProfileAndRevol(part.Factory(), ZOVMathVector(0, 0, 0), ZOVMathPoint(0, 0, 0),
                                                                 ZOVMathDirection(0, 1, 0), 20, 8, 10, 30, 2);
  ASSERT_TRUE(body != NULL_var);
  EXPECT_NEAR(expected, padfix::Volume(body.get()), 1e-3);
  // A zero axis is taken along x.
  std::vector<double> box = padfix::Box(body.get());
  EXPECT_NEAR(0.0, box[0], 1e-3);
  EXPECT_NEAR(20 + h, box[1], 1e-3);
}

// On a conical support the profile follows the cone: both radii at the thread's end grow (or
// shrink, the thread running against the cone's widening) by the taper over the length.
TEST(ThreadGeometry, AConicalSupportTapersTheProfile) {
  HolePart part(10);
  const double a = 10.0 * kPi / 180.0, t = std::tan(a);
  // A frustum widening along +z: its side is the cone.
  ZOVBody_var frustum;
  ASSERT_EQ(S_OK, ZOVPrtThreadServices::RevolvePolygon(part.Factory(), nullptr,
                                                       ZOVMathAxis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0),
                                                                   ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)),
                                                       {{0, 0}, {5, 0}, {5 + 30 * t, 30}, {0, 30}}, frustum, nullptr, nullptr));
  ZOVListPtrZOVCell faces;
  frustum->GetAllCells(faces, 2);
  ZOVCone* cone = nullptr;
  for (ZOVCell* f : faces)
    if (auto* c = dynamic_cast<ZOVCone*>(static_cast<ZOVFace*>(f)->GetSurface())) cone = c;
  ASSERT_NE(nullptr, cone);
  auto frustumVolume = [](double r1, double r2, double h) { return kPi * h / 3.0 * (r1 * r1 + r1 * r2 + r2 * r2); };
  const struct Case {
    const char* name;
    double axisZ, originZ, sense;
  } cases[] = {{"with the cone's widening", 1, 0, 1}, {"against it", -1, 30, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVMathPoint threadEnd, supportEnd;
    ZOVBody_var body = ZOVPrtThreadServices::CreateProfileAndRevol(
        part.Factory(), ZOVMathVector(0, 0, c.axisZ), ZOVMathPoint(0, 0, c.originZ), ZOVMathDirection(0, 1, 0), 20, 8, 10,
        20, 2, &threadEnd, &supportEnd, cone);
    ASSERT_TRUE(body != NULL_var);
    const double r6 = 4 + c.sense * t * 20, r7 = 5 + c.sense * t * 20;
    EXPECT_NEAR(frustumVolume(5, r7, 20) - frustumVolume(4, r6, 20), padfix::Volume(body.get()), 1e-3);
    EXPECT_NEAR(r6, std::hypot(threadEnd.GetX(), threadEnd.GetY()), 1e-9);
    EXPECT_NEAR(r7, std::hypot(supportEnd.GetX(), supportEnd.GetY()), 1e-9);
    EXPECT_NEAR(c.originZ + c.axisZ * 20, supportEnd.GetZ(), 1e-9);
  }
  // A cylinder (or no support) keeps the radii.
  ZOVMathPoint threadEnd;
  ZOVPrtThreadServices::CreateProfileAndRevol(part.Factory(), ZOVMathVector(0, 0, 1), ZOVMathPoint(0, 0, 0),
                                              ZOVMathDirection(0, 1, 0), 20, 8, 10, 20, 2, &threadEnd, nullptr, nullptr);
  EXPECT_NEAR(4.0, std::hypot(threadEnd.GetX(), threadEnd.GetY()), 1e-9);
  // A run-out on a cone ends on the support's taper, beyond the thread's end.
  double p[5][2];
  int count = 0;
  ZOVPrtThreadServices::ComputeProfile(20, 8, 10, 30, 0, kTol, p, count, a, 1);
  EXPECT_EQ(5, count);
  EXPECT_NEAR(4 + t * 20, p[1][0], 1e-12);
  EXPECT_GT(p[2][1], 20.0);
  EXPECT_GT(p[2][0], 5 + t * 20);
}

// The thread volume operator: a polygon turned about its axis, checked before it is turned.
TEST(ThreadGeometry, TheVolumeOperatorTurnsItsPolygonOrRefusesIt) {
  HolePart part(10);
  const ZOVMathAxis axis(ZOVMathPoint(1, 2, 3), ZOVMathDirection(1, 0, 0), ZOVMathDirection(0, 1, 0),
                         ZOVMathDirection(0, 0, 1));
  using Corners = std::vector<std::pair<double, double>>;
  const struct Case {
    const char* name;
    Corners corners;
    double volume;  // < 0: refused
    long error;
  } cases[] = {
      {"an annulus", {{4, 0}, {4, 20}, {5, 20}, {5, 0}}, kPi * 9 * 20, 0},
      {"a cylinder from corners on the axis", {{0, 0}, {3, 0}, {3, 10}, {0, 10}}, kPi * 9 * 10, 0},
      {"a repeated corner and a closing corner dropped", {{4, 0}, {4, 0}, {4, 20}, {5, 20}, {5, 0}, {4, 0}},
       kPi * 9 * 20, 0},
      {"two corners", {{4, 0}, {4, 20}, {4, 20}}, -1, 7002},
      {"a corner across the axis", {{4, 0}, {-1, 20}, {5, 20}}, -1, 7003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVTopThreadVolume> op(ZOVCreateTopThreadVolume(part.Factory(), nullptr, axis, c.corners));
    ASSERT_TRUE(op);
    long error = 0;
    try {
      op->Run();
    } catch (ZOVError* e) {
      error = e->GetId();
      e->Flush();
    }
    EXPECT_EQ(c.error, error);
    if (c.volume < 0) {
      EXPECT_EQ(nullptr, op->GetResult());
      continue;
    }
    ASSERT_TRUE(op->GetResult());
    EXPECT_TRUE(padfix::IsValidSolid(op->GetResult()));
    EXPECT_NEAR(c.volume, padfix::Volume(op->GetResult()), 1e-6 * c.volume);
    const std::vector<double> box = padfix::Box(op->GetResult());
    EXPECT_NEAR(3.0, box[4], 1e-6);  // from the origin up the third direction
  }
}

}  // namespace
