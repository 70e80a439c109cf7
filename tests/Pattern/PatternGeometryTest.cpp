// The platform's point elements the user pattern places copies with: which elements answer
// ZOVIMfPoint and their vertex, a points repetition along open and closed curves, and an axis
// system standing on a point feature.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ZOVILudDirection.h"
#include "ZOVILudFactory.h"
#include "ZOVILudPointsRepetition.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVIMfPoint.h"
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

}  // namespace
