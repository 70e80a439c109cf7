// The contour of a wire: its oriented edges and the side test against an axis or a body, on real
// sketches (the sketch being the contour's profile) and real solids.
#include <cmath>

#include "ContoursFixture.h"
#include "ZOVIPrtPrismContour.h"
#include "ZOVIPrtRevolContour.h"
#include "ZOVIPrtSketch.h"
#include "ZOVLine.h"

namespace contours {
namespace {

const double kTol = 1e-6;

void ExpectDirection(const ZOVMathVector& iGot, double x, double y, double z) {
  EXPECT_NEAR(x, iGot.GetX(), kTol);
  EXPECT_NEAR(y, iGot.GetY(), kTol);
  EXPECT_NEAR(z, iGot.GetZ(), kTol);
}

void ReleaseAll(ZOVListPtrZOVEdge& ioEdges) {
  for (ZOVEdge* e : ioEdges) e->Release();
  ioEdges.RemoveAll();
}

// Middle point of edge i of the contour (halfway between its vertices' parameters).
ZOVMathPoint MiddleOfEdge(const ZOVIPrtContour_var& iContour, int i) {
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  iContour->GetEdges(edges, orientations);
  ZOVCrvParam a, b, m;
  edges[i]->GetVerticesParams(a, b);
  m.SetParam(0.5, a, b);
  ZOVMathPoint p = edges[i]->GetCurve()->EvalPoint(m);
  ReleaseAll(edges);
  return p;
}

class ContourTest : public ContoursFixture {
 protected:
  // A line of the part's factory (the axis of a revolution).
  ZOVBaseUnknown_var Axis(const ZOVMathPoint& iOrigin, const ZOVMathDirection& iDirection) {
    return ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(_factory->CreateLine(iOrigin, iDirection)));
  }
};

TEST_F(ContourTest, ClosedRectangleGivesItsEdgesBoxAndExtremities) {
  ZOVISketch_var sketch = NewSketch(ZOVMathPoint(0, 0, 5));
  Polyline(sketch, {{0, 0}, {40, 0}, {40, 20}, {0, 20}}, true);
  ZOVIPrtContour_var contour = SketchContour(sketch);
  ASSERT_TRUE(contour != NULL_var);
  EXPECT_TRUE(contour->IsClosed());

  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  contour->GetEdges(edges, orientations);
  ASSERT_EQ(4, edges.Size());
  ASSERT_EQ(4, orientations.Size());
  double length = 0;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(orientations[i] == 1 || orientations[i] == -1);
    length += edges[i]->GetLength();
  }
  EXPECT_NEAR(120.0, length, kTol);
  // Consecutive edges meet: the contour end of edge i is the contour start of edge i + 1.
  for (int i = 1; i <= 4; ++i) {
    int j = i % 4 + 1;
    ZOVMathPoint endOfI = edges[i]->GetVertex(orientations[i] < 0 ? 0 : 1)->GetMathPoint();
    ZOVMathPoint startOfJ = edges[j]->GetVertex(orientations[j] < 0 ? 1 : 0)->GetMathPoint();
    EXPECT_LT(endOfI.DistanceTo(startOfJ), kTol) << i;
  }
  ReleaseAll(edges);

  ZOVListPtrZOVCurve curves;
  ZOVRawCollint senses;
  contour->GetCurves(curves, senses);
  EXPECT_EQ(4, curves.Size());
  EXPECT_EQ(4, senses.Size());
  for (ZOVCurve* c : curves) c->Release();

  ZOVMathBox box;
  contour->GetBoundingBox(box);
  EXPECT_NEAR(0.0, box.GetLow().GetX(), 1e-3);
  EXPECT_NEAR(40.0, box.GetHigh().GetX(), 1e-3);
  EXPECT_NEAR(20.0, box.GetHigh().GetY(), 1e-3);
  ZOVMathPoint center;
  contour->GetBoxCenter(center);
  EXPECT_NEAR(20.0, center.GetX(), 1e-3);
  EXPECT_NEAR(10.0, center.GetY(), 1e-3);
  EXPECT_NEAR(5.0, center.GetZ(), 1e-3);
  ZOVMathPoint start, end;
  contour->GetExtremities(start, end);
  EXPECT_LT(start.DistanceTo(end), kTol);  // closed
}

TEST_F(ContourTest, ClosedContourDecidesNoSideAndWritesOnlyTheSide) {
  ZOVISketch_var sketch = NewSketch();
  Polyline(sketch, {{0, 0}, {40, 0}, {40, 20}, {0, 20}}, true);
  ZOVIPrtContour_var contour = SketchContour(sketch);
  ZOVMathPoint point(7, 7, 7);
  ZOVMathDirection direction(0, 0, 1);
  int side = 5;
  EXPECT_EQ(0, contour->GetPointAndDirection(Axis(ZOVMathPoint(-10, 0, 0), ZOVMathDirection(0, 1, 0)), point, direction, side));
  EXPECT_EQ(0, side);
  EXPECT_EQ(ZOVMathPoint(7, 7, 7), point);
  ExpectDirection(direction, 0, 0, 1);
  // The single probe of a body (the prism's view) is not run either.
  ZOVBaseUnknown_var body(static_cast<ZOVBaseUnknown*>(Boxes({{50, 60, 0, 10, -5, 5}})));
  side = 5;
  EXPECT_EQ(0, ZOVIPrtPrismContour_var(contour.get())->GetPointAndDirection(body, point, direction, side));
  EXPECT_EQ(0, side);
  EXPECT_EQ(ZOVMathPoint(7, 7, 7), point);
  ExpectDirection(direction, 0, 0, 1);
}

// An open segment x = 10, y from 0 to 20, in the XY plane; the axis lies on one side or the other.
struct AxisCase {
  const char* name;
  double axisX;       // the axis runs along y at this x
  double directionX;  // expected in-plane direction (toward the axis)
};

class ContourAxisTest : public ContourTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ContourAxisTest, DirectionPointsTowardTheAxis) {
  const AxisCase& c = GetParam();
  ZOVISketch_var sketch = NewSketch();
  Line(sketch, 10, 0, 10, 20);
  ZOVIPrtContour_var contour = SketchContour(sketch);
  ASSERT_TRUE(contour != NULL_var);
  ASSERT_FALSE(contour->IsClosed());
  ZOVMathPoint start, end;
  contour->GetExtremities(start, end);
  ZOVMathPoint point;
  ZOVMathDirection direction;
  int side = 0;
  EXPECT_EQ(1, contour->GetPointAndDirection(Axis(ZOVMathPoint(c.axisX, 0, 0), ZOVMathDirection(0, 1, 0)), point,
                                             direction, side));
  EXPECT_NEAR(10.0, point.GetX(), kTol);
  EXPECT_NEAR(10.0, point.GetY(), kTol);
  ExpectDirection(direction, c.directionX, 0, 0);
  // The side is the sign of the direction against N x V, V the contour's tangent there.
  ZOVMathVector V = end - start;
  ZOVMathVector NxV = ZOVMathVector(0, 0, 1) ^ V;
  EXPECT_EQ(NxV * direction > 0 ? 1 : -1, side);
}

INSTANTIATE_TEST_SUITE_P(Sides, ContourAxisTest,
                         ::testing::Values(AxisCase{"AxisOnTheLeft", 0.0, -1.0}, AxisCase{"AxisOnTheRight", 30.0, 1.0}),
                         [](const ::testing::TestParamInfo<AxisCase>& i) { return std::string(i.param.name); });

TEST_F(ContourTest, AxisThroughTheStartUsesTheFirstTangent) {
  // An L from (0, 0): the axis (the y axis) passes through the start, so the first edge's tangent
  // stands for the way to the axis and the side is still decided.
  ZOVISketch_var sketch = NewSketch();
  Polyline(sketch, {{0, 0}, {10, 0}, {10, 10}});
  ZOVIPrtContour_var contour = SketchContour(sketch);
  ASSERT_TRUE(contour != NULL_var);
  ZOVMathPoint start, end;
  contour->GetExtremities(start, end);
  ZOVBaseUnknown_var axis = Axis(start, ZOVMathDirection(0, 1, 0));
  if (start.DistanceTo(ZOVMathPoint(0, 0, 0)) > kTol) axis = Axis(start, ZOVMathDirection(1, 0, 0));
  ZOVMathPoint point;
  ZOVMathDirection direction;
  int side = 0;
  EXPECT_EQ(1, contour->GetPointAndDirection(axis, point, direction, side));
  EXPECT_NE(0, side);
  EXPECT_NEAR(1.0, direction.Norm(), kTol);
  EXPECT_NEAR(0.0, direction.GetZ(), kTol);
}

TEST_F(ContourTest, TinyTripleProductDecidesNothingButWritesTheNormal) {
  // A segment of length 1 at 0.5 from the axis: |T x (Q - P) . N| = 0.5, truncated to 0.
  ZOVISketch_var sketch = NewSketch();
  Line(sketch, 0.5, 0, 0.5, 1);
  ZOVIPrtContour_var contour = SketchContour(sketch);
  ZOVMathPoint start, end;
  contour->GetExtremities(start, end);
  ZOVMathPoint point;
  ZOVMathDirection direction;
  int side = 0;
  EXPECT_EQ(0, contour->GetPointAndDirection(Axis(ZOVMathPoint(0, 0, 0), ZOVMathDirection(0, 1, 0)), point, direction, side));
  EXPECT_EQ(1, side);
  ZOVMathDirection expected(ZOVMathVector(0, 0, 1) ^ (end - start));
  ExpectDirection(direction, expected.GetX(), expected.GetY(), expected.GetZ());
  EXPECT_NEAR(0.5, point.GetY(), kTol);  // the middle of the segment
}

// The segment x = 0, y from 0 to 20; the body lies ahead of, behind, or around the middle probe
// (which runs along the in-plane normal at (0, 10)).
class ContourBodyTest : public ContourTest {
 protected:
  void SetUp() override {
    ContourTest::SetUp();
    sketch = NewSketch();
    Line(sketch, 0, 0, 0, 20);
    contour = SketchContour(sketch);
    ASSERT_TRUE(contour != NULL_var);
    ZOVMathPoint start, end;
    contour->GetExtremities(start, end);
    NxV = ZOVMathDirection(ZOVMathVector(0, 0, 1) ^ (end - start));
  }
  // Side and direction of a body through the three contour interfaces.
  int Ask(ZOVBody* iBody, int iFamily, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection, int& oSide) {
    ZOVBaseUnknown_var body(static_cast<ZOVBaseUnknown*>(iBody));
    if (iFamily == 1) return ZOVIPrtPrismContour_var(contour.get())->GetPointAndDirection(body, oPoint, oDirection, oSide);
    if (iFamily == 2) return ZOVIPrtRevolContour_var(contour.get())->GetPointAndDirection(body, oPoint, oDirection, oSide);
    return contour->GetPointAndDirection(body, oPoint, oDirection, oSide);
  }
  ZOVISketch_var sketch;
  ZOVIPrtContour_var contour;
  ZOVMathDirection NxV;
};

TEST_F(ContourBodyTest, BodyWhollyOnOneSideOfTheMiddleProbe) {
  for (double sign : {1.0, -1.0}) {
    // A box across the probe's line, on the side of sign x N x V.
    double x0 = sign * NxV.GetX() > 0 ? 10 : -20;
    ZOVBody* body = Boxes({{x0, x0 + 10, 5, 15, -5, 5}});
    for (int family = 0; family < 3; ++family) {
      ZOVMathPoint point;
      ZOVMathDirection direction;
      int side = 9;
      EXPECT_EQ(1, Ask(body, family, point, direction, side)) << family;
      EXPECT_NEAR(10.0, point.GetY(), kTol);
      EXPECT_NEAR(0.0, point.GetX(), kTol);
      ExpectDirection(direction, sign * NxV.GetX(), sign * NxV.GetY(), 0);
      EXPECT_EQ(sign > 0 ? 1 : -1, side);
    }
  }
}

TEST_F(ContourBodyTest, BodyAroundTheMiddleFallsBackToTheEdgesThroughTheContourOnly) {
  // One box around the middle probe, another beside the start: the middle probe meets the body on
  // both sides; the probe from the start meets only the second box.
  double x0 = NxV.GetX() > 0 ? 10 : -20;
  ZOVBody* body = Boxes({{-5, 5, 8, 12, -5, 5}, {x0, x0 + 10, -2, 2, -5, 5}});
  ASSERT_EQ(2, body->GetNbDomains());
  ZOVMathPoint point;
  ZOVMathDirection direction;
  int side = 9;
  EXPECT_EQ(0, Ask(body, 1, point, direction, side));
  EXPECT_EQ(1, side);  // undecided: written with s = 1
  EXPECT_EQ(0, Ask(body, 2, point, direction, side));
  EXPECT_EQ(1, Ask(body, 0, point, direction, side));
  EXPECT_EQ(1, side);
  EXPECT_NEAR(10.0, point.GetY(), kTol);
  ExpectDirection(direction, NxV.GetX(), NxV.GetY(), 0);
}

TEST_F(ContourBodyTest, BodyNotMetDecidesNothing) {
  ZOVBody* body = Boxes({{100, 110, 100, 110, 50, 60}});
  ZOVMathPoint point;
  ZOVMathDirection direction;
  int side = 9;
  EXPECT_EQ(0, Ask(body, 0, point, direction, side));
  EXPECT_EQ(1, side);
  ExpectDirection(direction, NxV.GetX(), NxV.GetY(), 0);
}

TEST_F(ContourBodyTest, ErrorOfTheProbesAlongTheEdgesReachesTheCaller) {
  // Without a geometry factory the probes cannot be made: the single probe's error is flushed, the
  // probes along the edges throw theirs on.
  ZOVBody* body = Boxes({{-5, 5, 8, 12, -5, 5}});
  ZOVBaseUnknown_var keep(static_cast<ZOVBaseUnknown*>(body));
  _cont->SetGeometricContainer(nullptr);
  ZOVMathPoint point;
  ZOVMathDirection direction;
  int side = 9;
  EXPECT_EQ(0, ZOVIPrtPrismContour_var(contour.get())->GetPointAndDirection(keep, point, direction, side));
  bool thrown = false;
  try {
    contour->GetPointAndDirection(keep, point, direction, side);
  } catch (ZOVError* e) {
    thrown = true;
    e->Flush();
  }
  EXPECT_TRUE(thrown);
  _cont->SetGeometricContainer(_factory);
}

TEST_F(ContourTest, MiddleEdgeIsEdgeHalfOfTheCountRoundedUp) {
  const std::vector<std::pair<double, double>> zigzag = {{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}, {50, 5}};
  for (int n : {1, 4, 5}) {
    ZOVISketch_var sketch = NewSketch();
    Polyline(sketch, std::vector<std::pair<double, double>>(zigzag.begin(), zigzag.begin() + n + 1));
    ZOVIPrtContour_var contour = SketchContour(sketch);
    ASSERT_TRUE(contour != NULL_var) << n;
    ZOVMathPoint point;
    ZOVMathDirection direction;
    int side = 0;
    contour->GetPointAndDirection(Axis(ZOVMathPoint(0, -100, 0), ZOVMathDirection(1, 0, 0)), point, direction, side);
    EXPECT_LT(point.DistanceTo(MiddleOfEdge(contour, (n + 1) / 2)), kTol) << n;
  }
}

TEST_F(ContourTest, ContourOfOneEdgeProbesBothEndsAlongTheEdge) {
  // The single edge runs along y at x = 0; one box beside its end only.
  ZOVISketch_var sketch = NewSketch();
  Line(sketch, 0, 0, 0, 20);
  ZOVIPrtContour_var contour = SketchContour(sketch);
  ZOVMathPoint start, end;
  contour->GetExtremities(start, end);
  ZOVMathDirection nxv(ZOVMathVector(0, 0, 1) ^ (end - start));
  double x0 = nxv.GetX() > 0 ? -20 : 10;  // behind the probes
  ZOVBody* body = Boxes({{-5, 5, 8, 12, -5, 5}, {x0, x0 + 10, end.GetY() - 2, end.GetY() + 2, -5, 5}});
  ZOVMathPoint point;
  ZOVMathDirection direction;
  int side = 0;
  EXPECT_EQ(1, contour->GetPointAndDirection(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(body)), point, direction, side));
  EXPECT_EQ(-1, side);
  ExpectDirection(direction, -nxv.GetX(), -nxv.GetY(), 0);
}

}  // namespace
}  // namespace contours
