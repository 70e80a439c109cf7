// Copies of geometry into another factory: a plane's image is a plane of the target holding the
// same plane and limits; an object of another kind gets none; images are read from the originals.
#include <gtest/gtest.h>

#include <cmath>

#include "GeoTestTools.h"
#include "ZOVCloneManager.h"
#include "ZOVGeoFactory.h"
#include "ZOVGeoParams.h"
#include "ZOVMathPlane.h"

namespace {

TEST(CloneManager, APlaneIsCopiedIntoTheTargetAnotherObjectIsNot) {
  geotest::Factory source, target;
  ZOVPlane* plane = source->CreatePlane(ZOVMathPlane(ZOVMathPoint(1, 2, 3), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1)),
                                        ZOVSurLimits(-5, 5, -2, 8));
  ZOVLine* line = source->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(1, 0, 0));
  ASSERT_TRUE(plane && line);
  ZOVCloneManager clones(target);
  EXPECT_EQ(E_INVALIDARG, clones.Add(nullptr));
  ASSERT_EQ(S_OK, clones.Add(plane));
  ASSERT_EQ(S_OK, clones.Add(line));
  EXPECT_EQ(nullptr, clones.ReadImage(plane)) << "nothing before the run";
  clones.Run();
  auto* image = dynamic_cast<ZOVPlane*>(clones.ReadImage(plane));
  ASSERT_NE(nullptr, image);
  EXPECT_NE(image, plane);
  EXPECT_TRUE(target->Contains(image));
  EXPECT_FALSE(source->Contains(image));
  const ZOVMathPlane a = plane->GetMathPlane(), b = image->GetMathPlane();
  EXPECT_LT(a.GetOrigin().DistanceTo(b.GetOrigin()), 1e-12);
  EXPECT_NEAR(std::fabs(a.GetNormal() * b.GetNormal()), 1.0, 1e-12);
  ZOVSurLimits la, lb;
  plane->GetLimits(la);
  image->GetLimits(lb);
  double a0, a1, a2, a3, b0, b1, b2, b3;
  la.GetExtremities(a0, a1, a2, a3);
  lb.GetExtremities(b0, b1, b2, b3);
  EXPECT_EQ(a0, b0);
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
  EXPECT_EQ(a3, b3);
  EXPECT_EQ(nullptr, clones.ReadImage(line));
  // A second run makes no second image.
  clones.Run();
  EXPECT_EQ(image, clones.ReadImage(plane));
  // Without target nothing is made.
  ZOVCloneManager none(nullptr);
  none.Add(plane);
  none.Run();
  EXPECT_EQ(nullptr, none.ReadImage(plane));
}

}  // namespace
