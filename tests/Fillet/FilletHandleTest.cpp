// Drag handles of an edge fillet: from the filleted edge's middle toward the centre of the rolling
// ball, on the edge nearest the selected face.
#include <cmath>

#include "FilletFixture.h"
#include "ZOVPrtManipulationHandleServices.h"

using namespace filletfix;

using padfix::NearestFace;

TEST_F(FilletPart, TheHandleRunsFromTheEdgesMiddleTowardTheBallCentre) {
  ZOVISpecObject_var box = Box(0, 0, 20, 20, 20);
  // The top front edge (y = 0, z = 20) and the top right one (x = 20, z = 20), radius 5.
  ZOVISpecObject_var fillet = Fillet(Select(box, {{10, 0, 20}, {20, 10, 20}}), 5.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* result = padfix::BodyOut(fillet);
  const double s = 5.0 / std::sqrt(2.0);
  struct Case {
    ZOVMathPoint onRound;  // a point of the round whose handle is asked
    ZOVMathPoint origin;
    ZOVMathVector direction;
  } cases[] = {
      {ZOVMathPoint(10, 5 - s, 15 + s), ZOVMathPoint(10, 0, 20), ZOVMathVector(0, 5, -5)},
      {ZOVMathPoint(15 + s, 10, 15 + s), ZOVMathPoint(20, 10, 20), ZOVMathVector(-5, 0, -5)},
  };
  for (const Case& c : cases) {
    ZOVFace* round = NearestFace(result, c.onRound);
    ASSERT_NE(round, nullptr);
    ZOVMathVector direction;
    ZOVMathPoint origin;
    ASSERT_EQ(RetrieveManipulationDirectionForEdgeFillet(fillet, ZOVFace_var(round), direction, origin), S_OK);
    EXPECT_NEAR(origin.DistanceTo(c.origin), 0.0, 1e-6);
    EXPECT_NEAR((direction - c.direction).Norm(), 0.0, 1e-6);
    EXPECT_NEAR(direction.Norm(), 5.0 * std::sqrt(2.0), 1e-6);
  }
}

TEST_F(FilletPart, HandleServicesRefuseWhatTheyCannotPlace) {
  ZOVISpecObject_var box = Box(0, 0, 10, 10, 10);
  ZOVBody* body = padfix::BodyOut(box);
  ZOVMathPoint middle, start(-1, -1, -1), end(-1, -1, -1);
  // A face is no edge; an edge gives its midpoint and its two ends.
  EXPECT_EQ(ComputeCharacteristicPointOfAnEdge(ZOVCell_var(body->GetCell(2, 1)), middle, start, end), E_FAIL);
  ZOVCell* edge = body->GetCell(1, 1);
  ASSERT_EQ(ComputeCharacteristicPointOfAnEdge(ZOVCell_var(edge), middle, start, end), S_OK);
  EXPECT_NEAR(middle.DistanceTo(ZOVMathPoint((start.GetX() + end.GetX()) / 2, (start.GetY() + end.GetY()) / 2,
                                             (start.GetZ() + end.GetZ()) / 2)),
              0.0, 1e-9);
  EXPECT_NEAR(start.DistanceTo(end), 10.0, 1e-9);
  // A pad is no edge fillet.
  ZOVMathVector direction;
  ZOVMathPoint origin;
  EXPECT_EQ(RetrieveManipulationDirectionForEdgeFillet(box, ZOVFace_var(static_cast<ZOVFace*>(body->GetCell(2, 1))),
                                                       direction, origin),
            E_FAIL);
}
