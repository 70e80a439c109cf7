// What limits a fillet at a plane: the crossing points of an edge with the plane, the arc of the
// fillet's section there, and a flat disc on the plane around a point.
#include <cmath>
#include <memory>

#include "TopoTestTools.h"
#include "ZOVIntersectionCrvSur.h"
#include "ZOVTopData.h"
#include "ZOVTopRibbonHomotopy.h"
#include "ZOVTopSkin.h"

using namespace topotest;

namespace {
const double kPi = 3.14159265358979323846;

// The open box: a 10 mm cube without its top face.
ZOVBody* OpenBox(ZOVGeoFactory* f) {
  // The walls are the box's own face cells, counted from 1. The top is left out by comparing
  // pointers with the face found at (5, 5, 10), the centre of the top, so five faces go into the
  // skin.
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
  ZOVListPtrZOVCell walls;
  for (int i = 1; i <= box->GetNbCells(2); ++i)
    if (box->GetCell(2, i) != FaceNear(box, 5, 5, 10)) walls.Append(box->GetCell(2, i));
  return RunAndTake(ZOVCreateTopSkin(f, nullptr, walls));
}
}  // namespace

// The crossing works as a cursor: GetPoint gives null until NextPoint has returned true, and null
// again once NextPoint has returned false. A point must therefore be read inside the loop.
TEST(PlaneLimitGeometry, TheCrossingsOfACurveAreWalkedInOrderOfItsParameter) {
  Factory f;
  ZOVLine* line = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 0, 0));
  // The line runs from x = 0 to x = 10, so the plane at 3 cuts it once, while the plane at 12 lies
  // past its end and must give no point.
  struct Case {
    double x;  // the plane x = constant
    int count;
  } cases[] = {{3.0, 1}, {12.0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(c.x, 0, 0), ZOVMathVector(1, 0, 0));
    std::unique_ptr<ZOVIntersectionCrvSur> crossing(ZOVCreateIntersection(f, nullptr, line, plane));
    ASSERT_NE(crossing, nullptr);
    EXPECT_EQ(nullptr, crossing->GetPoint());
    int walked = 0;
    while (crossing->NextPoint()) {
      ++walked;
      auto* point = dynamic_cast<ZOVPointOnCurve*>(crossing->GetPoint());
      ASSERT_NE(point, nullptr);
      EXPECT_NEAR(c.x, point->GetMathPoint().GetX(), 1e-9);
      // The point carries its parameter on the line, and evaluating the line there must lead back
      // to the same position.
      EXPECT_NEAR(0.0, point->GetMathPoint().DistanceTo(line->EvalPoint(point->GetParam())), 1e-9);
    }
    EXPECT_EQ(c.count, walked);
    EXPECT_EQ(c.count, crossing->GetNumberOfPoints());
    EXPECT_FALSE(crossing->NextPoint());
    EXPECT_EQ(nullptr, crossing->GetPoint());
  }
}

TEST(PlaneLimitGeometry, TheSectionOfARoundIsAQuarterArcOnASolidAndOnASurface) {
  Factory f;
  struct Case {
    const char* name;
    bool open;
    // The first triple only picks the edge; the second is where the section is taken. In the last
    // case they differ: the edge is found at x = 5 and cut at x = 3.
    std::vector<double> edge, point;
  } cases[] = {
      {"a top edge of the cube", false, {5, 0, 10}, {5, 0, 10}},
      {"an upright edge of the open box", true, {10, 10, 5}, {10, 10, 4}},
      {"a bottom edge of the open box", true, {5, 0, 0}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVBody* body = c.open ? OpenBox(f) : Box(f, 0, 0, 0, 10, 10, 10);
    ZOVEdge* edge = EdgeNear(body, c.edge[0], c.edge[1], c.edge[2]);
    ZOVConstantFilletTool tool(nullptr, 2.0);
    ZOVTopData td(nullptr, nullptr);
    ZOVRibbonHomotopy section(f, &td, body, edge, ZOVMathPoint(c.point[0], c.point[1], c.point[2]), &tool, nullptr);
    section.Run();
    ASSERT_EQ(1, section.GetDiagnostic());
    auto* arc = dynamic_cast<ZOVCircle*>(section.GetCurve());
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(2.0, arc->GetRadius(), 1e-6);
    ZOVCrvParam start, end;
    arc->GetStartParam(start);
    arc->GetEndParam(end);
    // The absolute value accepts an arc that runs either way between the two faces.
    EXPECT_NEAR(kPi / 2, std::fabs(end.GetParam() - start.GetParam()), 1e-6);
    // Its ends lie on the faces, 2 from the edge's point: the reach is 2.
    const ZOVMathPoint at(c.point[0], c.point[1], c.point[2]);
    // The faces are perpendicular, so a radius r touches each at r * tan(45 degrees) from the
    // edge, here 2.
    EXPECT_NEAR(2.0, at.DistanceTo(arc->EvalPoint(start)), 1e-6);
    EXPECT_NEAR(2.0, at.DistanceTo(arc->EvalPoint(end)), 1e-6);
    // A section taken at a point yields a curve only, never a body.
    EXPECT_EQ(nullptr, section.GetResult());
  }
  // A radius the modeller cannot round: no arc, and no error.
  ZOVBody* cube = Box(f, 0, 0, 0, 10, 10, 10);
  // The arc would have to touch each face 11 from the edge, but the faces are only 10 wide.
  ZOVConstantFilletTool big(nullptr, 11.0);
  ZOVRibbonHomotopy none(f, nullptr, cube, EdgeNear(cube, 5, 0, 10), ZOVMathPoint(5, 0, 10), &big, nullptr);
  none.Run();
  EXPECT_EQ(0, none.GetDiagnostic());
  EXPECT_EQ(nullptr, none.GetCurve());
}

TEST(PlaneLimitGeometry, ACircularBodyIsADiscOnThePlaneAroundThePointsProjection) {
  Factory f;
  ZOVBody* cube = Box(f, 0, 0, 0, 10, 10, 10);
  ZOVConstantFilletTool tool(nullptr, 2.0);
  std::unique_ptr<ZOVTopRibbonHomotopy> op(
      ZOVTopCreateRibbonHomotopy(f, nullptr, cube, EdgeNear(cube, 5, 0, 10), ZOVMathPoint(5, 0, 10), &tool));
  ASSERT_NE(op, nullptr);
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(3, 0, 0), ZOVMathVector(1, 0, 0));
  // The operator is not run first. Projecting (5, 1, 10) on the plane x = 3 puts the centre at (3,
  // 1, 10).
  ZOVBody* disc = op->CreateCircularBody(ZOVMathPoint(5, 1, 10), plane, 4.0, nullptr);
  ASSERT_NE(disc, nullptr);
  ASSERT_EQ(1, NbFaces(disc));
  EXPECT_EQ(1, disc->GetNbDomains());
  // The area is pi * 4 * 4, so the disc counts with one side; both would give 32 pi.
  EXPECT_NEAR(16 * kPi, ZOVDynMassProperties3D(disc).GetWetArea(), 1e-6);
  ZOVMathBox box;
  disc->GetBoundingBox(box);
  // Equal x bounds show that the disc is flat. With y down to -3 and z up to 14 it reaches past
  // the cube, so the body does not trim it.
  EXPECT_NEAR(3.0, box.GetLow().GetX(), 1e-6);
  EXPECT_NEAR(3.0, box.GetHigh().GetX(), 1e-6);
  EXPECT_NEAR(1.0 - 4.0, box.GetLow().GetY(), 1e-6);
  EXPECT_NEAR(10.0 + 4.0, box.GetHigh().GetZ(), 1e-6);
  // Without a plane, or with a zero radius, the answer is null rather than an error.
  EXPECT_EQ(nullptr, op->CreateCircularBody(ZOVMathPoint(5, 1, 10), nullptr, 4.0, nullptr));
  EXPECT_EQ(nullptr, op->CreateCircularBody(ZOVMathPoint(5, 1, 10), plane, 0.0, nullptr));
}
