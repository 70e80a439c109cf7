// The platform's geometry the pattern types read: which elements answer ZOVIMfPoint and their
// vertex, a points repetition along open and closed curves, an axis system standing on a point
// feature, the orientation of face references, and a circular pattern's axis through the centre of
// a circular face, turned with the face.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ZOVILudDirection.h"
#include "ZOVILudFactory.h"
#include "ZOVILudPointsRepetition.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVIMfPoint.h"
#include "ZOVICircPatt.h"
#include "ZOVIOrientation.h"
#include "ZOVIRectPatt.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadFixture.h"

namespace {

struct GeometryPart : padfix::PadPart {
  ZOVILudFactory_var Lud() { return ZOVILudFactory_var(static_cast<ZOVIContainer*>(Container())); }
  ZOVBaseUnknown* Cont() { return static_cast<ZOVIContainer*>(Container()); }
};

// The points of a repetition's generated features, in order.
std::vector<ZOVMathPoint> Generated(const ZOVISpecObject_var& iRepetition, int iSelector) {
  ZOVListValZOVISpecObject_var features;
  ZOVILudPointsRepetition_var(iRepetition.get())->GetGeneratedFeatures(iSelector, features);
  std::vector<ZOVMathPoint> points;
  for (const ZOVISpecObject_var& f : features) {
    ZOVMathPoint p;
    EXPECT_EQ(ZOVILudDirection_var(f.get())->GetOrigin(p), S_OK);
    points.push_back(p);
  }
  return points;
}

TEST(PatternGeometry, PointElementsAndTheirVertex) {
  GeometryPart part;
  ZOVISpecObject_var plate = part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ASSERT_EQ(0, plate->Update(NULL_var));
  const struct {
    const char* name;
    ZOVISpecObject_var element;
    bool answers;
    ZOVMathPoint at;
  } cases[] = {
      {"a vertex reference", ZOVMfCreateBRepNearPoint(plate, ZOVMathPoint(100, 60, 9), 0), true, {100, 60, 10}},
      {"a datum point", ZOVLudDatumElements::CreatePoint(part.Cont(), part.Factory(), {1, 2, 3}), true, {1, 2, 3}},
      {"an edge reference", ZOVMfCreateBRepNearPoint(plate, ZOVMathPoint(50, 0, 10), 1), false, {}},
      {"a datum plane", ZOVLudDatumElements::CreatePlane(part.Cont(), part.Factory(), {0, 0, 0}, {0, 0, 1}), false, {}},
      {"a solid", plate, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.element);
    ZOVIMfPoint_var point(c.element.get());
    EXPECT_EQ(!!point, c.answers);
    if (!point) continue;
    ZOVVertex_var vertex = point->GetVertex();
    ASSERT_TRUE(vertex);
    EXPECT_NEAR((vertex->GetMathPoint() - c.at).Norm(), 0, 1e-7);
  }
}

// Points spaced evenly along the curve: both ends of an open one, the start of a closed one once;
// the repetition's body holds a vertex at each point.
TEST(PatternGeometry, PointsRepetitionAlongACurve) {
  GeometryPart part;
  ZOVISketch_var line = part.Sketch(ZOVMathPoint(0, 0, 5));
  padfix::Line(line, 0, 0, 30, 0);
  ZOVISketch_var circle = part.Sketch(ZOVMathPoint(0, 0, 0));
  padfix::Circle(circle, 0, 0, 10);
  for (const ZOVISketch_var& s : {line, circle}) ZOVISpecObject_var(s.get())->Update(NULL_var);
  const struct {
    const char* name;
    ZOVISketch_var curve;
    int count;
    std::vector<ZOVMathPoint> points;
  } cases[] = {
      {"open line", line, 4, {{0, 0, 5}, {10, 0, 5}, {20, 0, 5}, {30, 0, 5}}},
      {"open line, one point", line, 1, {{0, 0, 5}}},
      {"closed circle", circle, 4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var repetition = part.Lud()->CreatePointsRepetition(ZOVISpecObject_var(c.curve.get()), c.count);
    ASSERT_TRUE(repetition);
    int kind = -1;
    ASSERT_EQ(ZOVILudPointsRepetition_var(repetition.get())->GetRepetitionKind(kind), S_OK);
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(Generated(repetition, 1).empty());
    const std::vector<ZOVMathPoint> points = Generated(repetition, 4);
    ASSERT_EQ((int)points.size(), c.count);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(repetition->GetImplementationValue("ZOVBody"));
    ASSERT_EQ(bodies->Size(), 1);
    auto* body = dynamic_cast<ZOVBody*>((*bodies)[1].get());
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetNbCells(0), c.count);
    for (size_t k = 0; k < c.points.size(); ++k) EXPECT_NEAR((points[k] - c.points[k]).Norm(), 0, 1e-7) << k;
    if (!c.points.empty()) continue;
    // On the circle, a quarter turn apart.
    for (size_t k = 0; k < points.size(); ++k) {
      EXPECT_NEAR((points[k] - ZOVMathPoint(0, 0, 0)).Norm(), 10, 1e-7);
      const ZOVMathPoint& next = points[(k + 1) % points.size()];
      EXPECT_NEAR((next - points[k]).Norm(), 10 * std::sqrt(2.0), 1e-6);
    }
  }
  // No count, no curve, a curve without edges: nothing made.
  EXPECT_FALSE(part.Lud()->CreatePointsRepetition(ZOVISpecObject_var(line.get()), 0));
  EXPECT_FALSE(part.Lud()->CreatePointsRepetition(ZOVISpecObject_var(), 3));
  ZOVISpecObject_var datum = ZOVLudDatumElements::CreatePoint(part.Cont(), part.Factory(), {1, 2, 3});
  EXPECT_FALSE(part.Lud()->CreatePointsRepetition(datum, 3));
}

// An axis system on a point feature: its origin is the point's, and it names the point; a system
// made from values names none. A point element gives the origin too; anything else none.
TEST(PatternGeometry, AxisSystemOnAPoint) {
  GeometryPart part;
  ZOVISpecObject_var point = part.Lud()->CreateReference(0, {4, 5, 6}, {}, {});
  ZOVISpecObject_var datum = ZOVLudDatumElements::CreatePoint(part.Cont(), part.Factory(), {7, 8, 9});
  for (const auto& [origin, at] : {std::make_pair(point, ZOVMathPoint(4, 5, 6)), std::make_pair(datum, ZOVMathPoint(7, 8, 9))}) {
    ZOVISpecObject_var axes = part.Lud()->CreateAxisSystemOnPoint(origin, {0, 1, 0}, {-1, 0, 0});
    ZOVIMf3DAxisSystem_var system(axes.get());
    ASSERT_TRUE(system);
    ZOVMathPoint o;
    ZOVMathVector x, y, z;
    ASSERT_EQ(system->GetAxes(o, x, y, z), S_OK);
    EXPECT_NEAR((o - at).Norm(), 0, 1e-9);
    EXPECT_NEAR((z - ZOVMathVector(0, 0, 1)).Norm(), 0, 1e-9);
    ASSERT_TRUE(system->GetOriginPoint());
    EXPECT_TRUE(system->GetOriginPoint()->IsEqual(origin.get()));
  }
  ZOVIMf3DAxisSystem_var plain(part.Lud()->CreateReference(3, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}).get());
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->GetOriginPoint());
  ZOVISpecObject_var plane = ZOVLudDatumElements::CreatePlane(part.Cont(), part.Factory(), {0, 0, 0}, {0, 0, 1});
  EXPECT_FALSE(part.Lud()->CreateAxisSystemOnPoint(plane, {1, 0, 0}, {0, 1, 0}));
}

// A plate 100 x 60 x 10 with a round boss of radius 10 at (50, 30), 5 high, and a pocket of radius 2
// at (70, 30), 3 deep.
struct BossPart : GeometryPart {
  BossPart() {
    plate = Pad(RectangleSketch(0, 0, 100, 60), 10);
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(s, 50, 30, 10);
    boss = Pad(s, 5);
    ZOVISketch_var p = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(p, 70, 30, 2);
    pocket = Pocket(p, 3);
    pocket->Update(NULL_var);
  }
  ZOVISpecObject_var Face(const ZOVMathPoint& iNear, bool iFunctional) {
    return ZOVMfCreateBRepNearPoint(pocket, iNear, 2, iFunctional ? MfFunctionalBRep : MfFeaturizeNone);
  }
  ZOVISpecObject_var plate, boss, pocket;
};

TEST(PatternGeometry, FaceReferencesAnswerTheirOrientation) {
  BossPart part;
  const struct {
    const char* name;
    ZOVMathPoint near;
    bool functional;
  } cases[] = {{"top", {10, 10, 10}, false}, {"bottom", {10, 10, 0}, false}, {"bottom, functional", {10, 10, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var face = part.Face(c.near, c.functional);
    ZOVIOrientation_var orientation(face.get());
    ASSERT_TRUE(orientation);
    const int o = orientation->GetOrientation(ZOVISpecObject_var());
    EXPECT_EQ(o, ZOVPrtGetElementFaceOrientation(face.get()));
    // The oriented normal points out of the material.
    ZOVPlane_var plane = ZOVPrtGetElementPlane(face.get());
    ASSERT_TRUE(plane);
    EXPECT_NEAR(ZOVMathVector(plane->GetNormal()).GetZ() * o, c.near.GetZ() > 5 ? 1 : -1, 1e-9);
  }
  EXPECT_FALSE(ZOVIOrientation_var(ZOVMfCreateBRepNearPoint(part.pocket, ZOVMathPoint(0, 0, 5), 1).get()));
}

// A circular pattern about a planar face: the axis passes through the centre of the circle bounding
// a (functional) disc face, and points out of the material of the face given.
TEST(PatternGeometry, ACircularPatternsAxisFromAPlanarFace) {
  BossPart part;
  const struct {
    const char* name;
    ZOVMathPoint near;
    bool functional;
    double z;        // the axis direction's z
    bool centred;    // through (50, 30)
  } cases[] = {{"the boss's disc", {50, 30, 15}, true, 1, true},
               {"the boss's disc, a plain reference", {50, 30, 15}, false, 1, false},
               {"the plate's bottom", {10, 10, 0}, true, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var face = part.Face(c.near, c.functional);
    ZOVISpecObject_var pattern =
        part.PartFactory()->CreateCircPatt(part.pocket, face, ZOVISpecObject_var(), true, 1, 4, 10, 90, 1, 1, 0, true, false);
    ASSERT_TRUE(pattern);
    ZOVMathLine axis;
    ASSERT_TRUE(ZOVICircPatt_var(pattern.get())->ComputeAxis(axis));
    EXPECT_NEAR(ZOVMathVector(axis.GetDirection()).GetZ(), c.z, 1e-9);
    const double off = Distance(ZOVMathPoint(50, 30, 0), axis);
    if (c.centred) {
      EXPECT_NEAR(off, 0, 1e-7);
      ASSERT_EQ(0, pattern->Update(NULL_var));
      // Four pockets a quarter turn apart about the boss's axis.
      EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)),
                  60000 + 500 * 3.14159265358979323846 - 4 * 12 * 3.14159265358979323846, 1e-5);
    }
  }
}

// A rectangular pattern's second direction from a plane turns over with a reversed face.
TEST(PatternGeometry, ARectangularPatternsSecondDirectionFollowsTheFace) {
  BossPart part;
  for (bool top : {true, false}) {
    SCOPED_TRACE(top ? "top" : "bottom");
    ZOVISpecObject_var face = part.Face(ZOVMathPoint(10, 10, top ? 10 : 0), false);
    ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(part.pocket, face, face, true, true, 2, 2, 10, 10, 1, 1, 0.0);
    ASSERT_TRUE(pattern);
    ZOVPlane_var plane = ZOVPrtGetElementPlane(face.get());
    const int o = ZOVIOrientation_var(face.get())->GetOrientation(ZOVISpecObject_var());
    const ZOVMathVector first = ZOVIRectPatt_var(pattern.get())->GetFirstDirection();
    const ZOVMathVector second = ZOVIRectPatt_var(pattern.get())->GetSecondDirection();
    EXPECT_NEAR((first - ZOVMathVector(plane->GetMathPlane().GetFirstDirection())).Norm(), 0, 1e-9);
    EXPECT_NEAR((second - ZOVMathVector(plane->GetMathPlane().GetSecondDirection()) * (double)o).Norm(), 0, 1e-9);
  }
}

// Two rectangular directions within the angle tolerance (0.1 degree) of each other are equal.
TEST(PatternGeometry, RectangularDirectionsEqualWithinTheAngleTolerance) {
  const struct {
    double degrees;
    const char* key;
  } cases[] = {{0.05, "PrtPattInp18"}, {30, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    BossPart part;
    ZOVISketch_var lines = part.Sketch(ZOVMathPoint(0, 0, 0));
    const double a = c.degrees * 3.14159265358979323846 / 180;
    ZOVISpecObject_var x = padfix::Line(lines, 0, 0, 10, 0), turned = padfix::Line(lines, 0, 0, 10 * std::cos(a), 10 * std::sin(a));
    ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(part.pocket, x, turned, true, true, 2, 2, 5, 5, 1, 1, 0.0);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(padfix::UpdateFailure(pattern).key, c.key);
  }
}

}  // namespace
