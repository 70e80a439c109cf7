// Vertex bodies, point-body distances, a skin relimited by a solid, the normal of a body at a point,
// and the wire made of one curve, as the split tells the sides of a skin with them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GeoTestTools.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVTopAssemble.h"
#include "ZOVVebbDistanceMinTopo.h"
#include "ZOVVebbPointOperators.h"

using namespace geotest;

namespace {

template <class Op>
bool RunIt(Op* iOperator) {
  std::unique_ptr<Op> op(iOperator);
  if (!op) return false;
  bool ran = false;
  ZOVTry {
    op->Run();
    ran = true;
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return ran;
}

}  // namespace

TEST(PointOperators, AVertexBodyIsOneVertexAtThePoint) {
  Factory f;
  ZOVPoint* point = f->CreateCartesianPoint(1, 2, 3);
  std::unique_ptr<ZOVVebbVertexOperator> make(ZOVVebbCreateVertexOperator(f, nullptr, point));
  ASSERT_TRUE(make);
  ASSERT_EQ(0, make->Run());
  ZOVBody* vertex = make->GetResult();
  ASSERT_NE(nullptr, vertex);
  EXPECT_EQ(1, vertex->GetNbCells(0));
  EXPECT_EQ(0, vertex->GetNbCells(1));
  // Its distance to a box is the point's.
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 1);
  std::unique_ptr<ZOVVebbDistanceMinTopo> d(ZOVVebbCreateDistanceMinTopo(f, nullptr, vertex, box, 0));
  ASSERT_TRUE(d);
  ASSERT_EQ(0, d->Run());
  EXPECT_NEAR(2.0, d->GetDistance(), 1e-9);
  EXPECT_EQ(nullptr, ZOVVebbCreateVertexOperator(f, nullptr, nullptr));
  EXPECT_EQ(nullptr, ZOVVebbCreateVertexOperator(nullptr, nullptr, point));
}

TEST(PointOperators, APointsDistanceToABodyAndItsNearestPoint) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
  const struct {
    const char* name;
    ZOVMathPoint point, nearest;
    double distance;
  } cases[] = {
      {"off a face", ZOVMathPoint(15, 5, 5), ZOVMathPoint(10, 5, 5), 5},
      {"off an edge", ZOVMathPoint(13, 14, 5), ZOVMathPoint(10, 10, 5), 5},
      {"off a corner", ZOVMathPoint(-1, -2, -2), ZOVMathPoint(0, 0, 0), 3},
      {"on the boundary", ZOVMathPoint(10, 3, 4), ZOVMathPoint(10, 3, 4), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVVebbDistancePointBody> d(ZOVVebbCreateDistancePointBody(f, nullptr, c.point, box));
    ASSERT_TRUE(d);
    ASSERT_EQ(0, d->Run());
    EXPECT_NEAR(c.distance, d->GetDistance(), 1e-9);
    EXPECT_NEAR(0.0, c.nearest.DistanceTo(d->GetNearestPoint()), 1e-9);
  }
  EXPECT_EQ(nullptr, ZOVVebbCreateDistancePointBody(f, nullptr, ZOVMathPoint(0, 0, 0), nullptr));
  // An empty body has no distance.
  EXPECT_FALSE(RunIt(ZOVVebbCreateDistancePointBody(f, nullptr, ZOVMathPoint(0, 0, 0), f->CreateBody())));
}

// A square face of 30 x 30 across a 10 x 10 x 10 box: inside it keeps the 10 x 10 square, outside
// the square with the hole.
TEST(PointOperators, ASkinRelimitedByASolidKeepsTheSideAsked) {
  const struct {
    int inside;
    double area;
  } cases[] = {{1, 100.0}, {0, 800.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inside);
    Factory f;
    ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
    ZOVBody* skin = Faces(f, {Rectangle(f, -10, -10, 20, 20, 5)});
    ASSERT_NE(nullptr, skin);
    ZOVTopData data;
    std::unique_ptr<ZOVVebbTopBooleanOperator> relimit(ZOVVebbCreateTopBooleanOperator(f, &data, box, skin, c.inside));
    ASSERT_TRUE(relimit);
    ASSERT_EQ(0, relimit->Run());
    ZOVBody* part = relimit->GetResult();
    ASSERT_NE(nullptr, part);
    EXPECT_NEAR(c.area, ZOVDynMassProperties3D(part).GetWetArea(), 1e-6);
    EXPECT_DOUBLE_EQ(0.0, Volume(part));
  }
  Factory f;
  EXPECT_EQ(nullptr, ZOVVebbCreateTopBooleanOperator(f, nullptr, nullptr, Box(f, 0, 0, 0, 1, 1, 1), 1));
}

// The normal of a body at the point nearest the one given, as its face is oriented in the body.
TEST(PointOperators, TheNormalOfABodyAtAPoint) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
  const struct {
    ZOVMathPoint point;
    ZOVMathVector normal;
  } cases[] = {
      {ZOVMathPoint(10, 5, 5), ZOVMathVector(1, 0, 0)},
      {ZOVMathPoint(5, 5, 12), ZOVMathVector(0, 0, 1)},
      {ZOVMathPoint(5, -3, 5), ZOVMathVector(0, -1, 0)},
  };
  for (const auto& c : cases) {
    const ZOVMathVector n = ZOVLudGetNormale(f, box, c.point, 0);
    EXPECT_NEAR(1.0, n * c.normal, 1e-9);
    EXPECT_NEAR(-1.0, ZOVLudGetNormale(f, box, c.point, 1) * c.normal, 1e-9);
  }
  EXPECT_DOUBLE_EQ(0.0, ZOVLudGetNormale(f, nullptr, ZOVMathPoint(0, 0, 0), 0).SquareNorm());
  EXPECT_DOUBLE_EQ(0.0, ZOVLudGetNormale(f, Rectangle(f, 0, 0, 1, 1), ZOVMathPoint(0, 0, 0), 0).SquareNorm())
      << "a wire has no face";
}

// An axis line limited by its own limits makes a wire of one edge of that length.
TEST(PointOperators, AWireOfOneLineRunsBetweenTheLinesLimits) {
  Factory f;
  ZOVLine* line = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathDirection(0, 0, 1), -50.0, 50.0);
  ASSERT_NE(nullptr, line);
  ZOVCrvLimits limits;
  line->GetLimits(limits);
  ZOVCurve* curves[1] = {line};
  std::unique_ptr<ZOVTopWire> wire(ZOVVebbCreateTopWire(f, nullptr, 1, curves, &limits));
  ASSERT_TRUE(wire);
  ASSERT_EQ(0, wire->Run());
  ZOVBody* axis = wire->GetResult();
  ASSERT_NE(nullptr, axis);
  EXPECT_EQ(1, axis->GetNbCells(1));
  EXPECT_NEAR(100.0, ZOVDynMassProperties3D(axis).GetLength(), 1e-9);
  std::unique_ptr<ZOVVebbDistancePointBody> d(ZOVVebbCreateDistancePointBody(f, nullptr, ZOVMathPoint(3, 4, 20), axis));
  ASSERT_EQ(0, d->Run());
  EXPECT_NEAR(5.0, d->GetDistance(), 1e-9);
  EXPECT_EQ(nullptr, ZOVVebbCreateTopWire(f, nullptr, 0, curves));
}
