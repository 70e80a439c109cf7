// A point is found on an edge only within the edge's limits; an edge meets a plane where it
// crosses it, touches it at an end or lies in it.
#include <gtest/gtest.h>

#include "GeoTestTools.h"
#include "ZOVPointOnCurveSearch.h"

namespace {

using geotest::Factory;

// The edge of an open polyline of one segment.
ZOVEdge* Segment(ZOVGeoFactory* f, double x0, double y0, double x1, double y1) {
  ZOVBody* wire = geotest::Polygon(f, {{x0, y0}, {x1, y1}}, false);
  ZOVListPtrZOVCell cells;
  wire->GetAllCells(cells, 1);
  return cells.Size() == 1 ? dynamic_cast<ZOVEdge*>(cells[1]) : nullptr;
}

TEST(PointOnCurveSearch, AProjectionFindsOnlyPointsOfTheEdge) {
  Factory f;
  ZOVListPtrZOVEdge edges;
  edges.Append(Segment(f, 0, 0, 10, 0));
  ASSERT_TRUE(edges[1]);
  struct {
    ZOVMathPoint point;
    int found;
  } cases[] = {{ZOVMathPoint(4, 0, 0), 1},    {ZOVMathPoint(10, 0, 0), 1},  {ZOVMathPoint(4, 1e-7, 0), 1},
               {ZOVMathPoint(4, 0.01, 0), 0}, {ZOVMathPoint(12, 0, 0), 0}};  // beyond the end: the line, not the edge
  for (const auto& c : cases) {
    ZOVMathPoint on;
    EXPECT_EQ(c.found, SearchProjection(f, nullptr, c.point, edges, &on)) << c.point.GetX() << " " << c.point.GetY();
    if (c.found) {
      EXPECT_LT(on.DistanceTo(c.point), 1e-6);
    }
  }
  // The second edge of a list is searched too; no edge, no point.
  ZOVListPtrZOVEdge two;
  two.Append(Segment(f, 0, 5, 10, 5));
  two.Append(edges[1]);
  EXPECT_EQ(1, SearchProjection(f, nullptr, ZOVMathPoint(3, 0, 0), two));
  EXPECT_EQ(0, SearchProjection(f, nullptr, ZOVMathPoint(3, 0, 0), ZOVListPtrZOVEdge()));
}

TEST(PointOnCurveSearch, AnIntersectionWithAPlaneNeedsTheEdgeToReachIt) {
  Factory f;
  ZOVEdge* edge = Segment(f, 0, 0, 10, 0);
  ASSERT_TRUE(edge);
  struct {
    double x;  // the plane x = x, or the plane z = 0 holding the edge when negative
    int found;
  } cases[] = {{5, 1}, {0, 1}, {10, 1}, {11, 0}, {-1, 1}};
  for (const auto& c : cases) {
    ZOVPlane* plane = c.x >= 0 ? f->CreatePlane(ZOVMathPoint(c.x, 0, 0), ZOVMathVector(1, 0, 0))
                               : f->CreatePlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
    ZOVMathPoint on;
    EXPECT_EQ(c.found, SearchIntersection(f, nullptr, plane, edge, &on)) << c.x;
    if (c.found && c.x >= 0) {
      EXPECT_NEAR(c.x, on.GetX(), 1e-6);
    }
  }
  EXPECT_EQ(0, SearchIntersection(f, nullptr, nullptr, edge));
}

}  // namespace
