// The plane under a hole's position sketch on a curved face: made again from the face at each
// update, so the sketch, and the hole with it, follow the face when the part changes.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVHoleFixture.h"
#include "ZOVI2DCircle.h"
#include "ZOVI2DPoint.h"
#include "ZOVILudPlaneOnSurface.h"
#include "ZOVIPrtHole.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"

using namespace holefix;

namespace {

// The material a blind hole of radius 1 along a radius of a post of radius iRadius removes, its
// flat bottom iBottomFromAxis from the axis.
double RemovedAlongARadius(double iRadius, double iBottomFromAxis) {
  const int n = 4000;
  const double a = -kPi / 2.0, h = kPi / n;
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double t = a + i * h, y = std::sin(t);
    const double f = 2.0 * std::cos(t) * std::cos(t) * (std::sqrt(iRadius * iRadius - y * y) - iBottomFromAxis);
    sum += (i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0)) * f;
  }
  return sum * h / 3.0;
}

ZOVMathVector SketchNormal(const ZOVISpecObject_var& iHole) {
  ZOVISketch_var sketch(Under(iHole, ZOVKeySetPym::GetKeyHoleSketch()).get());
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  sketch->GetAbsoluteAxis(o, h, v);
  return ZOVMathVector(h) ^ ZOVMathVector(v);
}

// A post of radius 4 and height 6 at (30, 30) whose disc can be changed, and a blind hole of
// diameter 2 and depth 3 on its side at (34, 30, 3).
struct ChangingPost {
  ChangingPost() {
    disc = part.Sketch(ZOVMathPoint(0, 0, 0));
    circle = padfix::Circle(disc, 30, 30, 4);
    post = part.Pad(disc, 6);
    post->Update(NULL_var);
    wall = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(34, 30, 3), 2);
    hole = part.PartFactory()->CreateHole(ZOVMathPoint(34, 30, 3), wall, NULL_var, 0);
    H(hole)->SetDiameter(2);
    Limit(hole)->SetLength(3);
  }
  void Change(double iX, double iY, double iRadius) {
    ZOVI2DCircle_var c(circle.get());
    ZOVI2DPoint_var centre;
    c->GetCenterPoint(centre);
    const double at[2] = {iX, iY};
    disc->OpenEdition(0);
    centre->SetPointData(at);
    c->SetRadius(iRadius);
    disc->CloseEdition(0, 0);
  }
  double Removed() { return padfix::Volume(padfix::BodyOut(post)) - padfix::Volume(padfix::BodyOut(hole)); }

  HolePart part{10};
  ZOVISketch_var disc;
  ZOVISpecObject_var circle, post, wall, hole;
};

TEST(HoleSketchPlane, TheSketchFollowsTheFaceWhenThePostChanges) {
  const double r17 = std::sqrt(17.0);
  const struct {
    const char* name;
    double x, y, radius;
    ZOVMathPoint origin;
    ZOVMathVector direction;
  } cases[] = {
      {"unchanged", 30, 30, 4, {34, 30, 3}, {-1, 0, 0}},
      {"a larger diameter", 30, 30, 5, {35, 30, 3}, {-1, 0, 0}},
      {"a smaller diameter", 30, 30, 3, {33, 30, 3}, {-1, 0, 0}},
      {"moved along x", 31, 30, 4, {35, 30, 3}, {-1, 0, 0}},
      {"moved along y", 30, 31, 4, {30 + 16 / r17, 31 - 4 / r17, 3}, ZOVMathVector(-4, 1, 0) / r17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChangingPost part;
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(part.hole, &diagnostic)) << diagnostic;
    part.Change(c.x, c.y, c.radius);
    ASSERT_EQ("", UpdateKey(part.hole, &diagnostic)) << diagnostic;
    ZOVMathPoint origin;
    ZOVMathVector direction;
    H(part.hole)->GetOriginAndDirection(origin, direction);
    EXPECT_NEAR(0, origin.DistanceTo(c.origin), 1e-6);
    EXPECT_NEAR(0, (direction - c.direction).Norm(), 1e-6);
    EXPECT_NEAR(0, (SketchNormal(part.hole) + c.direction).Norm(), 1e-6);
    ZOVBody* result = padfix::BodyOut(part.hole);
    EXPECT_TRUE(padfix::IsValidSolid(result));
    EXPECT_NEAR(RemovedAlongARadius(c.radius, c.radius - 3), part.Removed(), 1e-2);
    const std::vector<double> box = padfix::Box(result), post = padfix::Box(padfix::BodyOut(part.post));
    // The 10 mm block and the post.
    const double expected[6] = {0, c.x + c.radius, 0, c.y + c.radius, 0, 10};
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(post[i], box[i], 1e-6) << i;
      EXPECT_NEAR(expected[i], box[i], 1e-6) << i;
    }
  }
}

// The hole's reference plane is the plane under its sketch; a hole on a planar face has none.
TEST(HoleSketchPlane, TheReferencePlaneIsThePlaneUnderTheSketch) {
  ChangingPost part;
  ZOVISpecObject_var support, referencePlane, sketchSupport;
  H(part.hole)->GetSupport(support, referencePlane);
  ASSERT_TRUE(referencePlane != NULL_var);
  ZOVILudPlaneOnSurface_var plane(referencePlane.get());
  ASSERT_TRUE(plane != NULL_var);
  EXPECT_TRUE(plane->GetSupport()->IsEqual(part.wall.get()));
  ZOVISketch_var(Under(part.hole, ZOVKeySetPym::GetKeyHoleSketch()).get())->GetSupport(sketchSupport);
  EXPECT_TRUE(sketchSupport->IsEqual(referencePlane.get()));

  ZOVISpecObject_var onTop = part.part.Hole(5, 5);
  H(onTop)->GetSupport(support, referencePlane);
  EXPECT_TRUE(support != NULL_var);
  EXPECT_TRUE(referencePlane == NULL_var);
}

// Moved on the face, the hole keeps its new point when the post then changes.
TEST(HoleSketchPlane, AMovedOriginFollowsTheFaceFromItsNewPoint) {
  ChangingPost part;
  ASSERT_EQ("", UpdateKey(part.hole));
  ASSERT_EQ(S_OK, H(part.hole)->SetOrigin(ZOVMathPoint(30, 34, 4)));
  part.Change(30, 30, 5);
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(part.hole, &diagnostic)) << diagnostic;
  ZOVMathPoint origin;
  ZOVMathVector direction;
  H(part.hole)->GetOriginAndDirection(origin, direction);
  EXPECT_NEAR(0, origin.DistanceTo(ZOVMathPoint(30, 35, 4)), 1e-6);
  EXPECT_NEAR(0, (direction - ZOVMathVector(0, -1, 0)).Norm(), 1e-6);
  EXPECT_NEAR(RemovedAlongARadius(5, 2), part.Removed(), 1e-2);
}

}  // namespace
