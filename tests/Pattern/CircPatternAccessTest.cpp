// The circular pattern's origin point and lengths as its interface gives them.
#include <gtest/gtest.h>

#include "ZOVICircPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

TEST(CircPatternAccess, OriginPointAndLengths) {
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 60, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVISpecObject_var pattern =
      part.PartFactory()->CreateCircPatt(pocket, xy, ZOVISpecObject_var(), true, 1, 4, 0, 90, 1, 1, 0, true);
  ZOVICircPatt_var circ(pattern.get());
  ASSERT_TRUE(circ);
  // The lengths start at 20 along the crowns and 45 around the axis, whatever the steps asked.
  EXPECT_DOUBLE_EQ(20.0, circ->GetRadialLength());
  EXPECT_DOUBLE_EQ(45.0, circ->GetAngularLength());
  ZOVIVogParm_var radial = circ->GetRadialLengthParm(), angular = circ->GetAngularLengthParm();
  ASSERT_TRUE(radial && angular);
  ZOVIParmAsStored_var(radial.get())->ValuateStored(35.0);
  EXPECT_DOUBLE_EQ(35.0, circ->GetRadialLength());

  EXPECT_TRUE(circ->GetOriginPoint() == NULL_var);
  ZOVISpecObject_var origin = pocket;
  circ->SetOriginPoint(origin);
  ASSERT_TRUE(circ->GetOriginPoint() != NULL_var);
  EXPECT_TRUE(circ->GetOriginPoint()->IsEqual(origin.get()));
  circ->SetOriginPoint(ZOVISpecObject_var());
  EXPECT_TRUE(circ->GetOriginPoint() == NULL_var);
}
