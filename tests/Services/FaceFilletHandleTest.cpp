// Drag handle of a face-face fillet: from a point inside the round toward the chord between its
// two contact lines.
#include <cmath>

#include "../FaceFillet/FaceFilletFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVPrtManipulationHandleServices.h"

using namespace facefilletfix;

using padfix::NearestFace;

// Compares the drag direction and handle point of a face-face fillet with values worked out by
// hand on box corners, then checks the two projection services beside it. Each fillet is updated
// through UpdateFailure before its result body is read, because the faces and edges passed in come
// from that body. The refusal cases also check that the caller's point keeps its value. The last
// test counts how often an edge is listed for a single face.
TEST_F(FaceFilletPart, TheHandleRunsFromTheRoundTowardItsChord) {
  // s is the offset along each axis from the ball's centre to the middle of the arc, which lies at
  // 45 degrees. With r = 5, s is about 3.536, so that middle is r - s, about 1.464, from each
  // support plane. For top and front the centre is (10, 5, 15) and the middle (10, 1.464, 18.536).
  const double r = 5.0, s = r / std::sqrt(2.0);
  struct Case {
    const char* name;
    double x0;                     // the 20 mm box's left side
    ZOVMathPoint first, second;    // points on the two supports
    ZOVMathPoint onRound;          // the middle of the round's arc
    ZOVMathVector toward;          // direction from the round toward the ball's centre
  } cases[] = {
      {"top and front", 0, {10, 10, 20}, {10, 0, 10}, {10, r - s, 20 - r + s}, {0, 1, -1}},
      {"right and top", 40, {60, 10, 10}, {50, 10, 20}, {60 - r + s, 10, 20 - r + s}, {-1, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var box = Box(c.x0, 0, c.x0 + 20, 20, 20);
    ZOVISpecObject_var fillet = FaceFillet(Face(box, c.first.GetX(), c.first.GetY(), c.first.GetZ()),
                                           Face(box, c.second.GetX(), c.second.GetY(), c.second.GetZ()), r);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    // The point lies on the round and about 1.46 or more from the supports, so the nearest face
    // can only be the round.
    ZOVFace* round = NearestFace(padfix::BodyOut(fillet), c.onRound);
    ASSERT_NE(nullptr, round);
    ZOVMathVector direction;
    ZOVMathPoint point;
    ASSERT_EQ(S_OK, RetrieveManipulationDirectionForFaceFaceFillet(fillet, ZOVFace_var(round), direction, point));
    // From the arc's middle, r (1 - 1/sqrt 2) toward the centre, onto the chord.
    const ZOVMathPoint& inside = c.onRound;
    // The chord passes r / sqrt 2 = 3.536 from the centre and the arc 5 from it, which leaves
    // 1.464.
    EXPECT_NEAR(r * (1 - 1 / std::sqrt(2.0)), direction.Norm(), 1e-6);
    const ZOVMathVector unit = c.toward * (1 / c.toward.Norm());
    // The projection on the unit vector equals the full length only when both point the same way;
    // a reversed handle would give -1.464.
    EXPECT_NEAR(direction.Norm(), direction * unit, 1e-6);
    EXPECT_NEAR(0.0, point.DistanceTo(ZOVMathPoint(inside.GetX() + direction.GetX(), inside.GetY() + direction.GetY(),
                                                   inside.GetZ() + direction.GetZ())),
                1e-9);
  }
}

TEST_F(FaceFilletPart, FaceFilletHandleServicesRefuseWhatTheyCannotPlace) {
  ZOVISpecObject_var box = Box(0, 0, 20, 20, 20);
  ZOVBody* body = padfix::BodyOut(box);
  ZOVFace_var top(static_cast<ZOVFace*>(body->GetCell(2, 1)));
  ZOVMathVector direction;
  // A recognisable starting value, so that any write by a refused call shows in the distance
  // checks below.
  ZOVMathPoint point(1, 2, 3);
  // A pad is no face-face fillet; nothing is written.
  EXPECT_EQ(E_FAIL, RetrieveManipulationDirectionForFaceFaceFillet(box, top, direction, point));
  EXPECT_EQ(0.0, point.DistanceTo(ZOVMathPoint(1, 2, 3)));
  ZOVListPtrZOVCell faces;
  ZOVListPtrZOVEdge edges;
  EXPECT_EQ(E_FAIL, ComputeFaceFilletEdgeProjection(box, ZOVEdge_var(static_cast<ZOVEdge*>(body->GetCell(1, 1))), faces,
                                                    edges));
  // No edge to project on: no point.
  ZOVISpecObject_var fillet = FaceFillet(Face(box, 10, 10, 20), Face(box, 10, 0, 10), 5.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(E_FAIL, ComputeFaceFilletProjectedPoint(fillet, ZOVMathPoint(0, 0, 0), edges, point));
  EXPECT_EQ(0.0, point.DistanceTo(ZOVMathPoint(1, 2, 3)));
  // An edge bounding two of the faces listed is listed twice.
  ZOVBody* result = padfix::BodyOut(fillet);
  ZOVCell* edge = result->GetCell(1, 1);
  ZOVListPtrZOVCell bounded;
  edge->GetBoundedCells(bounded);
  // The count expected further down rests on this: one edge, two bounded faces, hence two entries.
  ASSERT_EQ(2, bounded.Size());
  ASSERT_EQ(S_OK, ComputeFaceFilletEdgeProjection(fillet, ZOVEdge_var(static_cast<ZOVEdge*>(edge)), bounded, edges));
  EXPECT_EQ(2, edges.Size());
}

TEST_F(FaceFilletPart, AnEdgeIsListedForEachFaceWhoseSurfaceItLiesOnWithinTheFaceLimits) {
  const double r = 5.0;
  ZOVISpecObject_var box = Box(0, 0, 20, 20, 20);
  ZOVISpecObject_var beside = Box(40, 0, 60, 20, 20);
  ZOVISpecObject_var fillet = FaceFillet(Face(box, 10, 10, 20), Face(box, 10, 0, 10), r);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* result = padfix::BodyOut(fillet);
  ZOVListPtrZOVCell top;
  // With a single face in the list, an edge can be expected once or not at all. The point is
  // inside what the fillet leaves of the top, from y = 5 to y = 20.
  top.Append(NearestFace(result, ZOVMathPoint(10, 10, 20)));
  ASSERT_NE(nullptr, top[1]);
  auto edgeNear = [](ZOVBody* iBody, const ZOVMathPoint& iPoint) {
    return ZOVEdge_var(static_cast<ZOVEdge*>(ZOVMfFindNearestCell(iBody, iPoint, 1)));
  };
  // Only the first edge, at y = 5 and z = 20, lies on the top face. The front contact line is at z
  // = 15, and the end arc leaves the plane z = 20. The edge of the second box is in that plane,
  // but its x runs from 40 to 60 while the face stops at 20, so sharing the surface is not enough.
  const struct Case {
    const char* name;
    ZOVBody* body;
    ZOVMathPoint near;
    int listed;
  } cases[] = {
      {"the round's contact line on the top", result, {10, r, 20}, 1},
      {"its contact line on the front", result, {10, 0, 20 - r}, 0},
      {"an end arc of the round", result, {0, r * 0.3, 20 - r * 0.3}, 0},
      {"an edge of the top plane beyond the face", padfix::BodyOut(beside), {50, 20, 20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVEdge_var edge = edgeNear(c.body, c.near);
    ASSERT_TRUE(edge != NULL_var);
    ZOVListPtrZOVEdge edges;
    // An edge that matches no face is not an error: the call still answers S_OK and the list stays
    // empty.
    ASSERT_EQ(S_OK, ComputeFaceFilletEdgeProjection(fillet, edge, top, edges));
    EXPECT_EQ(c.listed, edges.Size());
  }
}
