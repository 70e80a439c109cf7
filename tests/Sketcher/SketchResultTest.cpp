// The sketch's result body: wires by connectivity, isolated points, arcs and circles, placement
// on a tilted plane, faces made from the result.
#include <memory>

#include "SketchTestTools.h"
#include "ZOVI2DProperties.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopData.h"

using namespace sketchtest;

namespace {

// Draws curves and points in a new sketch, updates it through Result, and checks the body that
// comes back for its domains, edges, vertices and position in space. Domains, edges and cells are
// indexed from 1, and the wires are expected in the order their curves were drawn. FaceArea passes
// the same body on to the shell operator, so several tests also prove that the wires bound a face
// of the right size, with inner wires cut out as holes. SketchGap runs one nearly closed outline
// with different gaps to pin down when two curve ends count as one vertex.
class SketchResult : public SketchFixture {
 protected:
  // Area of the faces the part's shell operator makes on the sketch's closed wires.
  double FaceArea(ZOVBody* iWires) {
    // Declared before the operator that gets its address, so it is destroyed after the operator.
    ZOVTopData td;
    std::unique_ptr<ZOVShellFromClosedWire> op(ZOVCreateShellFromClosedWire(_factory, &td, iWires, nullptr));
    // No real area is negative, so -1 makes the caller's area check fail, both here and when Run
    // throws.
    if (!op) return -1;
    try {
      op->Run();
    } catch (ZOVError* e) {
      e->Flush();
      return -1;
    }
    ZOVBody* faces = op->GetResult();
    double area = 0;
    // The null test sits in the loop condition, so an operator without a result gives area 0.
    for (int i = 1; faces && i <= faces->GetNbCells(2); ++i) area += static_cast<ZOVFace*>(faces->GetCell(2, i))->GetArea();
    return area;
  }
};

TEST_F(SketchResult, RectangleGivesOneClosedWireOfFourEdges) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 40, 25);
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(1, body->GetNbDomains());
  ZOVWire* w = WireAt(body, 1);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(4, w->GetNbEdges());
  EXPECT_EQ(1, w->IsClosed());
  EXPECT_TRUE(IsChain(w));
  EXPECT_EQ(4, body->GetNbCells(0));  // one vertex per corner, shared by its two edges
  std::vector<double> lengths;
  // The order 40, 25, 40, 25 shows that the wire starts on a long side and goes round the outline
  // without jumping.
  for (int i = 1; i <= 4; ++i) lengths.push_back(w->GetEdge(i)->GetLength());
  EXPECT_NEAR(40, lengths[0], kTol);
  EXPECT_NEAR(25, lengths[1], kTol);
  EXPECT_NEAR(40, lengths[2], kTol);
  EXPECT_NEAR(25, lengths[3], kTol);
  ZOVMathBox box = body->GetBoundingBox();
  EXPECT_NEAR(0, box.GetLow().GetX(), 1e-3);
  EXPECT_NEAR(40, box.GetHigh().GetX(), 1e-3);
  EXPECT_NEAR(25, box.GetHigh().GetY(), 1e-3);
  EXPECT_NEAR(0, box.GetHigh().GetZ(), 1e-3);
  EXPECT_EQ(1, ZOVVebbTopTools::IsValid(body));
  EXPECT_NEAR(1000.0, FaceArea(body), 1e-6);
}

TEST_F(SketchResult, RectangleWithCircleInsideGivesTwoClosedWires) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 40, 25);
  double c[2] = {20, 12};
  ASSERT_TRUE(Draw(s)->CreateCircle(c, 5) != NULL_var);
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(2, body->GetNbDomains());
  // WireAt gives null for a domain that is no wire, and both wires are dereferenced below, so the
  // types are settled first.
  ASSERT_EQ(2, CountDomains(body, "ZOVWire"));
  ZOVWire* rect = WireAt(body, 1);
  ZOVWire* circle = WireAt(body, 2);
  EXPECT_EQ(4, rect->GetNbEdges());
  // A full circle is one edge that closes on itself.
  EXPECT_EQ(1, circle->GetNbEdges());
  EXPECT_EQ(1, rect->IsClosed());
  EXPECT_EQ(1, circle->IsClosed());
  EXPECT_NEAR(2 * M_PI * 5, WireLength(circle), 1e-6);
  ZOVMathBox cb;
  circle->GetBoundingBox(cb);
  // Centre (20, 12) and radius 5 give a lowest x of 20 - 5 = 15 and a highest y of 12 + 5 = 17.
  EXPECT_NEAR(15, cb.GetLow().GetX(), 1e-3);
  EXPECT_NEAR(17, cb.GetHigh().GetY(), 1e-3);
  // The circle is a hole of the rectangle's face.
  EXPECT_NEAR(1000.0 - M_PI * 25, FaceArea(body), 1e-6);
}

TEST_F(SketchResult, IsolatedPointIsAVertexDomainAndCurvePointsAreNot) {
  ZOVISketch_var s = NewSketch(ZOVMathPoint(0, 0, 10));
  double p[2] = {3, 4}, onCorner[2] = {10, 0};
  ASSERT_TRUE(Draw(s)->CreatePoint(p) != NULL_var);
  ASSERT_TRUE(Line(s, 0, 0, 10, 0) != NULL_var);
  ASSERT_TRUE(Draw(s)->CreatePoint(onCorner) != NULL_var);  // lies on the line's end: merged into it
  // Same place as the first point, but construction geometry: if it reached the body there would
  // be a third domain.
  ZOVISpecObject_var construction = Draw(s)->CreatePoint(p);
  ZOVI2DProperties_var(construction.get())->SetMode(ZOVSkmConstruction);
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(2, body->GetNbDomains());
  EXPECT_EQ(1, CountDomains(body, "ZOVWire"));
  ASSERT_EQ(1, CountDomains(body, "ZOVVertexInVolume"));
  // The point was drawn before the line and still comes second: wires precede isolated points in
  // the body.
  auto* point = dynamic_cast<ZOVVertexInVolume*>(body->GetDomain(2));
  ASSERT_NE(nullptr, point);
  ZOVMathPoint at = point->GetVertex()->GetMathPoint();
  EXPECT_NEAR(0, at.DistanceTo(ZOVMathPoint(3, 4, 10)), kTol);
  EXPECT_EQ(0, WireAt(body, 1)->IsClosed());
}

TEST_F(SketchResult, SketchOnATiltedPlaneHasItsEdgesInThatPlane) {
  const double a = 30 * M_PI / 180;
  const ZOVMathPoint origin(5, -2, 7);
  // H and V are perpendicular unit vectors, V being (-0.5, 0, 0.866), so lengths and areas drawn
  // in the sketch keep their values in space.
  const ZOVMathVector h(0, 1, 0), v(-std::sin(a), 0, std::cos(a));
  ZOVISketch_var s = NewSketch(origin, h, v);
  Rectangle(s, 0, 0, 20, 10);
  double c[2] = {10, 5};
  // The arc runs from (13, 5) over the top to (7, 5), the two ends that the next line joins.
  ASSERT_TRUE(Draw(s)->CreateCircle(c, 3, 0, 180) != NULL_var);
  ASSERT_TRUE(Line(s, 7, 5, 13, 5) != NULL_var);  // closes the half circle
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(2, body->GetNbDomains());
  EXPECT_EQ(1, WireAt(body, 2)->IsClosed());
  const ZOVMathPlane plane(origin, h, v);
  // Every vertex and every edge's middle lies in the plane.
  for (int i = 1; i <= body->GetNbCells(0); ++i)
    EXPECT_NEAR(0, plane.DistanceTo(static_cast<ZOVVertex*>(body->GetCell(0, i))->GetMathPoint()), 1e-9);
  for (int i = 1; i <= body->GetNbCells(1); ++i) {
    auto* e = static_cast<ZOVEdge*>(body->GetCell(1, i));
    ZOVCrvParam p0, p1;
    e->GetVerticesParams(p0, p1);
    ZOVCrvParam mid;
    // An arc can have both ends in the plane and still bulge out of it, so the vertices alone
    // would not prove enough.
    mid.SetParam(0.5, p0, p1);
    EXPECT_NEAR(0, plane.DistanceTo(e->EvalPoint(mid)), 1e-9);
  }
  // The rectangle's far corner is origin + 20 H + 10 V.
  ZOVMathPoint corner = origin + h * 20 + v * 10;
  // The corner is searched for, so the test does not depend on the order of the vertices.
  bool found = false;
  for (int i = 1; i <= body->GetNbCells(0); ++i)
    if (static_cast<ZOVVertex*>(body->GetCell(0, i))->GetMathPoint().DistanceTo(corner) < 1e-9) found = true;
  EXPECT_TRUE(found);
  ZOVMathBox box = body->GetBoundingBox();
  // Only V has a z part and only H has a y part: the top is 7 + 10 * 0.866 = 15.66 and the far y
  // is -2 + 20 = 18.
  EXPECT_NEAR(origin.GetZ() + 10 * std::cos(a), box.GetHigh().GetZ(), 1e-3);
  EXPECT_NEAR(origin.GetY() + 20, box.GetHigh().GetY(), 1e-3);
  // The half disc is a hole of the rectangle's face, on the tilted plane.
  EXPECT_NEAR(200.0 - M_PI * 9 / 2, FaceArea(body), 1e-6);
}

TEST_F(SketchResult, SlotOfLinesAndArcsIsOneClosedWire) {
  ZOVISketch_var s = NewSketch();
  // Two straight sides joined by half circles; the arcs run counter-clockwise.
  ASSERT_TRUE(Line(s, 0, 0, 30, 0) != NULL_var);
  double right[2] = {30, 5}, left[2] = {0, 5};
  // From -90 to 90 degrees about (30, 5) the arc goes from (30, 0) to (30, 10); the left one goes
  // from (0, 10) back to (0, 0).
  ASSERT_TRUE(Draw(s)->CreateCircle(right, 5, -90, 90) != NULL_var);
  ASSERT_TRUE(Line(s, 30, 10, 0, 10) != NULL_var);
  ASSERT_TRUE(Draw(s)->CreateCircle(left, 5, 90, 270) != NULL_var);
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(1, body->GetNbDomains());
  ZOVWire* w = WireAt(body, 1);
  ASSERT_EQ(4, w->GetNbEdges());
  EXPECT_EQ(1, w->IsClosed());
  EXPECT_TRUE(IsChain(w));
  // Two sides of 30 and two half circles of radius 5; the area below is the 30 by 10 middle plus
  // one full disc.
  EXPECT_NEAR(60 + 2 * M_PI * 5, WireLength(w), 1e-6);
  EXPECT_NEAR(300 + M_PI * 25, FaceArea(body), 1e-6);
  ZOVMathBox box = body->GetBoundingBox();
  EXPECT_NEAR(-5, box.GetLow().GetX(), 1e-3);
  EXPECT_NEAR(35, box.GetHigh().GetX(), 1e-3);
}

// Curve ends closer than the factory's distance tolerance are one vertex; farther ones are not.
struct GapCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // How far above the first line's end, (10, 0), the second line starts.
  double gap;
  int domains;
  int closed;
};

// Adds a GapCase parameter to the common fixture, so each gap gets its own part and its own named
// test.
class SketchGap : public SketchFixture, public ::testing::WithParamInterface<GapCase> {};

TEST_P(SketchGap, EndsMeetWithinTheTolerance) {
  const GapCase& c = GetParam();
  ZOVISketch_var s = NewSketch();
  // The gaps in the case list are chosen around this value, 4e-4 below it and 5e-3 above it; with
  // another tolerance they would prove nothing.
  ASSERT_NEAR(1e-3, _factory->GetToleranceForDistances(2), 1e-12);
  ASSERT_TRUE(Line(s, 0, 0, 10, 0) != NULL_var);
  ASSERT_TRUE(Line(s, 10, c.gap, 10, 10) != NULL_var);
  ASSERT_TRUE(Line(s, 10, 10, 0, 10) != NULL_var);
  ASSERT_TRUE(Line(s, 0, 10, 0, 0) != NULL_var);
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(c.domains, body->GetNbDomains()) << c.name;
  // Beyond the tolerance the four lines still hang together at the other three corners, so there
  // is one wire, but an open one.
  EXPECT_EQ(c.closed, WireAt(body, 1)->IsClosed()) << c.name;
  if (c.closed) {
    EXPECT_EQ(4, body->GetNbCells(0)) << c.name;
    EXPECT_EQ(1, ZOVVebbTopTools::IsValid(body)) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, SketchGap,
                         ::testing::Values(GapCase{"exact", 0.0, 1, 1}, GapCase{"within", 4e-4, 1, 1},
                                           GapCase{"beyond", 5e-3, 1, 0}),
                         [](const ::testing::TestParamInfo<GapCase>& i) { return std::string(i.param.name); });

TEST_F(SketchResult, SeparateChainsAreSeparateWiresAndABranchIsOneOpenWire) {
  ZOVISketch_var s = NewSketch();
  ASSERT_TRUE(Line(s, 0, 0, 10, 0) != NULL_var);
  ASSERT_TRUE(Line(s, 20, 0, 30, 0) != NULL_var);
  ASSERT_TRUE(Line(s, 30, 0, 30, 10) != NULL_var);
  // A T: three lines meeting at (50, 0).
  ASSERT_TRUE(Line(s, 40, 0, 50, 0) != NULL_var);
  ASSERT_TRUE(Line(s, 50, 0, 60, 0) != NULL_var);
  ASSERT_TRUE(Line(s, 50, 0, 50, 10) != NULL_var);
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(3, body->GetNbDomains());
  EXPECT_EQ(1, WireAt(body, 1)->GetNbEdges());
  EXPECT_EQ(2, WireAt(body, 2)->GetNbEdges());
  EXPECT_TRUE(IsChain(WireAt(body, 2)));
  EXPECT_EQ(3, WireAt(body, 3)->GetNbEdges());
  // Three edges at one vertex do not split the T into several wires, and no wire here returns to
  // its start.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(0, WireAt(body, i)->IsClosed());
  EXPECT_NEAR(30, WireLength(WireAt(body, 3)), kTol);
}

TEST_F(SketchResult, ConstructionCurvesAreLeftOutAndAnEmptySketchGivesAnEmptyBody) {
  ZOVISketch_var s = NewSketch();
  // The body exists even with nothing drawn. The same sketch is then filled and updated again, so
  // the step from empty to filled is covered too.
  ZOVBody* empty = Result(s);
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ(0, empty->GetNbDomains());
  Rectangle(s, 0, 0, 10, 10);
  // Crosses the whole rectangle, yet must neither add a wire nor split the sides it passes
  // through.
  ZOVISpecObject_var axis = Line(s, -5, 5, 15, 5);
  ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(1, body->GetNbDomains());
  EXPECT_EQ(4, WireAt(body, 1)->GetNbEdges());
  EXPECT_EQ(1, WireAt(body, 1)->IsClosed());
}

}  // namespace
