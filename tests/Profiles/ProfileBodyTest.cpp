// The profile body from real sketches: contours, face bodies with holes and separate regions, the
// wire body, and the errors of faces that cannot be made.
#include <cmath>

#include "ProfileFixture.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtPrismProfile.h"
#include "ZOVIPrtRevolProfile.h"

using namespace profiletest;

namespace {

class ProfileBody : public ProfileFixture {};

TEST_F(ProfileBody, RectangleGivesOneClosedContourAndAPlanarFace) {
  ZOVISketch_var s = SketchOfRectangles({{0, 0, 10, 20}});
  ZOVIPrtProfile_var p = ProfileOf(s);
  ASSERT_EQ(1, p->GetNbElements());
  ASSERT_EQ(1, p->GetNbContours());
  ZOVIPrtContour_var contour;
  p->GetContour(1, contour);
  ASSERT_TRUE(contour != NULL_var);
  EXPECT_TRUE(contour->IsClosed());
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  contour->GetEdges(edges, orientations);
  EXPECT_EQ(4, edges.Size());
  for (ZOVEdge* e : edges) e->Release();

  int code = -1;
  EXPECT_EQ(1, p->CheckProfile(0, code));
  EXPECT_EQ(0, code);

  ZOVBody_var face;
  p->GetBody(1, face);
  ASSERT_TRUE(face != NULL_var);
  EXPECT_EQ(1, face->GetNbCells(2));
  EXPECT_EQ(4, face->GetNbCells(1));
  EXPECT_NEAR(200.0, Area(face), 1e-6);
  EXPECT_EQ(1, ZOVVebbTopTools::IsValid(face));
  ZOVMathBox box = face->GetBoundingBox();
  EXPECT_NEAR(10.0, box.GetHigh().GetX() - box.GetLow().GetX(), 1e-3);
  EXPECT_NEAR(20.0, box.GetHigh().GetY() - box.GetLow().GetY(), 1e-3);
  // The face lies on the sketch's plane (z = 0) and its edges are the sketch's own.
  EXPECT_NEAR(0.0, box.GetHigh().GetZ(), 1e-6);
  ZOVIPrtSketch_var asSketch(s.get());
  ZOVBody_var wires;
  asSketch->GetBody(wires);
  ASSERT_TRUE(wires != NULL_var);
  for (int i = 1; i <= face->GetNbCells(1); ++i) EXPECT_NE(nullptr, wires->FindSameCell(face->GetCell(1, i)));

  // Without option 1 the wire body of the single element is handed out as it is.
  ZOVBody_var wire;
  p->GetBody(0, wire);
  EXPECT_TRUE(wire == wires);
  ZOVBody_var sameAsZero;
  p->GetBody(2, sameAsZero);
  EXPECT_TRUE(sameAsZero == wires);
}

TEST_F(ProfileBody, NestedRectanglesGiveAFaceWithAHole) {
  ZOVIPrtProfile_var p = ProfileOf(SketchOfRectangles({{0, 0, 40, 30}, {10, 10, 20, 25}}));
  EXPECT_EQ(2, p->GetNbContours());
  int code = -1;
  EXPECT_EQ(1, ZOVIPrtPrismProfile_var(p.get())->CheckProfile(1, code));
  ZOVBody_var face;
  p->GetBody(1, face);
  ASSERT_TRUE(face != NULL_var);
  ASSERT_EQ(1, face->GetNbCells(2));
  ZOVFace* f = static_cast<ZOVFace*>(face->GetCell(2, 1));
  EXPECT_EQ(2, f->GetNbDomains());  // outer loop and the hole
  EXPECT_NEAR(40.0 * 30.0 - 10.0 * 15.0, Area(face), 1e-6);
  EXPECT_EQ(1, ZOVVebbTopTools::IsValid(face));
}

TEST_F(ProfileBody, DisjointRectanglesGiveTwoRegions) {
  ZOVIPrtProfile_var p = ProfileOf(SketchOfRectangles({{0, 0, 10, 10}, {20, 0, 35, 5}}));
  EXPECT_EQ(2, p->GetNbContours());
  ZOVBody_var faces;
  p->GetBody(1, faces);
  ASSERT_TRUE(faces != NULL_var);
  EXPECT_EQ(2, faces->GetNbCells(2));
  EXPECT_EQ(2, CountDomains(faces, "ZOVShell"));
  EXPECT_NEAR(100.0 + 75.0, Area(faces), 1e-6);
}

TEST_F(ProfileBody, TwoSketchesOnOnePlaneMakeOneFaceBodyAndMergeWithoutOption) {
  ZOVISketch_var a = SketchOfRectangles({{0, 0, 10, 10}});
  ZOVISketch_var b = SketchOfRectangles({{20, 0, 30, 10}});
  ZOVIPrtProfile_var p = ProfileOf(std::vector<ZOVISpecObject_var>{ZOVISpecObject_var(a.get()), ZOVISpecObject_var(b.get())});
  EXPECT_EQ(1, p->IsMultiBody());
  ZOVBody_var faces;
  p->GetBody(1, faces);
  ASSERT_TRUE(faces != NULL_var);
  EXPECT_NEAR(200.0, Area(faces), 1e-6);
  ZOVBody_var merged;
  p->GetBody(0, merged);
  ASSERT_TRUE(merged != NULL_var);
  EXPECT_EQ(2, CountDomains(merged, "ZOVWire"));
  EXPECT_EQ(8, merged->GetNbCells(1));
}

TEST_F(ProfileBody, OneOpenContourStaysAWireWhateverTheOptions) {
  ZOVISketch_var s = SketchOfLines({{0, 0, 10, 0}, {10, 0, 10, 5}});
  ZOVIPrtProfile_var p = ProfileOf(s);
  ZOVBody_var body;
  p->GetBody(1, body);
  ASSERT_TRUE(body != NULL_var);
  EXPECT_EQ(1, body->GetHighestDimension());
  ZOVBody_var sketchBody;
  ZOVIPrtSketch_var(s.get())->GetBody(sketchBody);
  EXPECT_TRUE(body == sketchBody);
}

TEST_F(ProfileBody, SelfCrossingClosedWireThrowsPrtSketchInp12AndLeavesTheOutput) {
  ZOVISketch_var s = NewSketch();
  Polygon(s, {{0, 0}, {10, 10}, {10, 0}, {0, 10}});  // a bow tie
  Update(s);
  ZOVIPrtProfile_var p = ProfileOf(s);
  int before = _factory->GetNbObjects();
  ZOVBody_var out;
  Thrown t = Catch([&] { p->GetBody(1, out); });
  EXPECT_EQ("PrtSketchInp12", t.key);
  EXPECT_EQ(0x20012, t.id);
  EXPECT_EQ("ZOVPrtSketchInputError", t.errorClass);
  EXPECT_TRUE(out == NULL_var);
  EXPECT_EQ(before, _factory->GetNbObjects());  // nothing left behind in the factory
}

// Outlines that touch themselves where two curves leave a vertex along one tangent (a cusp) bound a
// region and give its face; outlines that cross or run back over themselves are refused.
TEST_F(ProfileBody, OutlineTouchingItselfAtACuspGivesItsFaceWhereCrossingsAndOverlapsAreRefused) {
  struct Curve {
    bool arc;
    double a, b, c, d, e;  // a line's ends (a, b)-(c, d), or an arc's centre (a, b), radius c, angles d to e
  };
  const double pi = 3.14159265358979;
  struct Case {
    const char* name;
    std::vector<Curve> curves;
    double area;  // -1: refused with "PrtSketchInp12"
  } cases[] = {
      // A half disc of radius 10 over two half discs of radius 5, which meet tangentially at (0, 0).
      {"two bulges under a half disc",
       {{true, 0, 0, 10, 0, 180}, {true, -5, 0, 5, 180, 360}, {true, 5, 0, 5, 180, 360}},
       pi * 100 / 2 + pi * 25},
      // A square from which a half disc is cut at its right side: the arc leaves the bottom and top
      // sides' ends along them, turning back.
      {"lines turning back into an arc",
       {{false, 0, 0, 10, 0, 0}, {true, 10, 5, 5, 90, 270}, {false, 10, 10, 0, 10, 0}, {false, 0, 10, 0, 0, 0}},
       100 - pi * 25 / 2},
      {"a bow tie", {{false, 0, 0, 10, 10, 0}, {false, 10, 10, 10, 0, 0}, {false, 10, 0, 0, 10, 0}, {false, 0, 10, 0, 0, 0}}, -1},
      // The second arc runs back over the first one's circle.
      {"an arc running back over an arc",
       {{true, 0, 0, 5, 0, 90}, {true, 0, 0, 5, 45, 90}, {false, 5 * std::cos(pi / 4), 5 * std::sin(pi / 4), 5, 0, 0}},
       -1},
      // A line that runs back over the line before it.
      {"a line running back over a line",
       {{false, 0, 0, 10, 0, 0}, {false, 10, 0, 5, 0, 0}, {false, 5, 0, 0, 5, 0}, {false, 0, 5, 0, 0, 0}},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISketch_var s = NewSketch();
    for (const Curve& k : c.curves) {
      if (!k.arc) {
        Line(s, k.a, k.b, k.c, k.d);
        continue;
      }
      const double center[2] = {k.a, k.b};
      Draw(s)->CreateCircle(center, k.c, k.d, k.e);
    }
    Update(s);
    ZOVIPrtProfile_var p = ProfileOf(s);
    ZOVBody_var face;
    Thrown t = Catch([&] { p->GetBody(1, face); });
    if (c.area < 0) {
      EXPECT_EQ("PrtSketchInp12", t.key);
      EXPECT_TRUE(face == NULL_var);
      continue;
    }
    EXPECT_EQ("", t.key);
    ASSERT_TRUE(face != NULL_var);
    EXPECT_EQ(1, face->GetNbCells(2));
    EXPECT_EQ(1, ZOVVebbTopTools::IsValid(face));
    EXPECT_NEAR(c.area, Area(face), 1e-6);
  }
}

TEST_F(ProfileBody, FaceOfAnOpenWireAmongSeveralThrowsPrtSketchInp1) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 10);
  Line(s, 20, 0, 30, 0);
  Update(s);
  ZOVIPrtProfile_var p = ProfileOf(s);
  ASSERT_EQ(2, p->GetNbContours());
  ZOVBody_var out;
  Thrown t = Catch([&] { p->GetBody(1, out); });
  EXPECT_EQ("PrtSketchInp1", t.key);
  EXPECT_EQ(0x20001, t.id);
  EXPECT_TRUE(out == NULL_var);
}

TEST_F(ProfileBody, EmptyProfileAnswersNothing) {
  ZOVIPrtProfile_var p = NewProfile();
  EXPECT_EQ(0, p->GetNbElements());
  EXPECT_EQ(0, p->GetNbContours());
  ZOVBody_var body;
  p->GetBody(1, body);
  EXPECT_TRUE(body == NULL_var);
  int code = -1;
  EXPECT_EQ(0, p->CheckProfile(0, code));
  EXPECT_EQ(0x20001, code);
  double x = 7, y = 7, z = 7;
  p->GetBoxCenter(x, y, z);
  EXPECT_EQ(0.0, x);
  EXPECT_EQ(0.0, y);
  EXPECT_EQ(0.0, z);
  EXPECT_EQ(0, p->IsMultiBody());
  EXPECT_EQ(0, p->IsLineCrossingBox(NULL_var));
  ZOVMathPlane plane;
  EXPECT_EQ(E_FAIL, p->GetSketchMathPlane(plane));
  ZOVIPrtContour_var contour;
  p->GetContour(1, contour);
  EXPECT_TRUE(contour == NULL_var);
}

TEST_F(ProfileBody, PlaneBoxAndPointsComeFromTheSketch) {
  const ZOVMathPoint origin(0, 0, 5);
  ZOVISketch_var s = NewSketch(origin);
  Rectangle(s, 0, 0, 10, 20);
  Update(s);
  ZOVIPrtProfile_var p = ProfileOf(s);
  ZOVMathPlane plane;
  ASSERT_EQ(S_OK, p->GetSketchMathPlane(plane));
  EXPECT_NEAR(1.0, plane.GetNormal().GetZ(), 1e-12);
  EXPECT_NEAR(0.0, plane.DistanceTo(origin), 1e-9);
  ZOVPlane_var geomPlane;
  p->GetSketchPlane(geomPlane);
  ASSERT_TRUE(geomPlane != NULL_var);
  double x = 0, y = 0, z = 0;
  p->GetBoxCenter(x, y, z);
  EXPECT_NEAR(5.0, x, 1e-3);
  EXPECT_NEAR(10.0, y, 1e-3);
  EXPECT_NEAR(5.0, z, 1e-3);
  ZOVMathPoint first;
  EXPECT_EQ(1, p->GetFirstPoint(first));
  EXPECT_NEAR(5.0, first.GetZ(), 1e-9);
  // A line along X at y = 10 meets the box, one at y = 50 does not.
  ZOVLine* inside = _factory->CreateLine(ZOVMathPoint(-100, 10, 5), ZOVMathDirection(1, 0, 0));
  ZOVLine* outside = _factory->CreateLine(ZOVMathPoint(-100, 50, 5), ZOVMathDirection(1, 0, 0));
  EXPECT_EQ(1, p->IsLineCrossingBox(ZOVBaseUnknown_var(inside)));
  EXPECT_EQ(0, p->IsLineCrossingBox(ZOVBaseUnknown_var(outside)));
  // Through the box centre along X the rectangle's wire is met at x = 0 first.
  ZOVMathPoint hit(99, 99, 99);
  EXPECT_EQ(0, p->IntersectLine(ZOVMathDirection(1, 0, 0), hit));
  EXPECT_NEAR(0.0, hit.DistanceTo(ZOVMathPoint(0, 10, 5)), 1e-6);
  // Lines along Y through the corners meet the rectangle in a whole side, no point twice; along
  // the diagonal direction a corner's line meets the opposite corner.
  EXPECT_EQ(1, p->IsCrossedTwice(ZOVMathDirection(1, 2, 0)));
}

TEST_F(ProfileBody, PointAndDirectionOfAClosedProfileLiesOnItsFirstEdge) {
  ZOVIPrtProfile_var p = ProfileOf(SketchOfRectangles({{0, 0, 10, 20}}));
  ZOVMathPoint point(-1, -1, -1);
  ZOVMathDirection direction;
  int code = -1;
  EXPECT_EQ(0, p->GetPointAndDirection(NULL_var, point, direction, code));
  EXPECT_EQ(0, code);
  // The middle of a side of the rectangle, with an in-plane direction normal to that side.
  bool onSide = std::fabs(point.GetX() - 5) < 1e-6 || std::fabs(point.GetY() - 10) < 1e-6;
  EXPECT_TRUE(onSide);
  EXPECT_NEAR(0.0, direction.GetZ(), 1e-12);
  EXPECT_NEAR(1.0, direction.Norm(), 1e-12);
}

// An open profile answers through its contour in every family: the middle of its edge, the in-plane
// normal there turned by the side of the axis given as the element.
TEST_F(ProfileBody, PointAndDirectionOfAnOpenProfileComeFromItsContourInEveryFamily) {
  ZOVIPrtProfile_var p = ProfileOf(SketchOfLines({{0, 0, 10, 0}}));
  ZOVIPrtContour_var contour;
  p->GetContour(1, contour);
  ASSERT_TRUE(contour != NULL_var);
  ASSERT_FALSE(contour->IsClosed());
  ZOVBaseUnknown_var axis(_factory->CreateLine(ZOVMathPoint(0, -10, 0), ZOVMathDirection(1, 0, 0)));

  struct Answer {
    int result = -1, side = -1;
    ZOVMathPoint point{-1, -1, -1};
    ZOVMathDirection direction;
  };
  auto ask = [&](const auto& iAnswerer) {
    Answer a;
    a.result = iAnswerer->GetPointAndDirection(axis, a.point, a.direction, a.side);
    return a;
  };
  const Answer own = ask(contour);
  EXPECT_EQ(1, own.result);
  EXPECT_NEAR(0.0, own.point.DistanceTo(ZOVMathPoint(5, 0, 0)), 1e-6);
  EXPECT_NEAR(1.0, std::fabs(own.direction.GetY()), 1e-9);

  const std::pair<const char*, Answer> families[] = {{"profile", ask(p)},
                                                     {"prism", ask(ZOVIPrtPrismProfile_var(p.get()))},
                                                     {"revolution", ask(ZOVIPrtRevolProfile_var(p.get()))}};
  for (const auto& [family, a] : families) {
    EXPECT_EQ(own.result, a.result) << family;
    EXPECT_EQ(own.side, a.side) << family;  // handed on as the profile's code
    EXPECT_NEAR(0.0, a.point.DistanceTo(own.point), 1e-9) << family;
    EXPECT_NEAR(1.0, a.direction * own.direction, 1e-9) << family;
  }
}

}  // namespace
