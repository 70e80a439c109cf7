// Holes on a curved face: the position sketch lies on a plane touching the face at the point nearest
// the given one, made again at each update, and the hole runs along the face's inner normal there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ZOVHoleFixture.h"
#include "ZOVI2DCircle.h"
#include "ZOVI2DPoint.h"
#include "ZOVILudPlaneOnSurface.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtHole.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtLimitTypes.h"

using namespace holefix;

namespace {

// A post of radius 4 and height 6 about the axis x = 30, y = 30.
const double kRadius = 4.0;
// The cut meets the post along approximated curves: its volume is good to about 1e-3 of itself.
const double kVolumeTolerance = 1e-2;

// The material a hole of radius 1 through the axis removes from the post (of radius iRadius): a
// blind one down to iBottomFromAxis from the axis, a through one the whole chord.
double RemovedAlongX(bool iThrough, double iBottomFromAxis, double iRadius = kRadius) {
  // Over the disc y^2 + z^2 <= 1, y = sin t: the chord's part beyond the bottom.
  const int n = 4000;
  const double a = -kPi / 2.0, h = kPi / n;
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double t = a + i * h, y = std::sin(t);
    const double reach = std::sqrt(iRadius * iRadius - y * y);
    const double f = 2.0 * std::cos(t) * std::cos(t) * (iThrough ? 2.0 * reach : reach - iBottomFromAxis);
    sum += (i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0)) * f;
  }
  return sum * h / 3.0;
}

struct Placed {
  ZOVMathPoint origin;
  ZOVMathVector direction;
};

Placed Placement(const ZOVISpecObject_var& iHole) {
  Placed p;
  H(iHole)->GetOriginAndDirection(p.origin, p.direction);
  return p;
}

ZOVMathVector SketchNormal(const ZOVISpecObject_var& iHole) {
  ZOVISketch_var sketch(Under(iHole, ZOVKeySetPym::GetKeyHoleSketch()).get());
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  sketch->GetAbsoluteAxis(o, h, v);
  return ZOVMathVector(h) ^ ZOVMathVector(v);
}

// A block and a post beside it; holes on the post's side.
struct PostPart {
  PostPart() {
    post = part.Post(30, 30, kRadius, 6);
    post->Update(NULL_var);
    wall = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(34, 30, 3), 2);
  }
  // A hole of diameter 2 on the post's side at the point nearest iPoint, blind of iDepth or through.
  ZOVISpecObject_var Drill(const ZOVMathPoint& iPoint, double iDepth) {
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(iPoint, wall, NULL_var, 0);
    H(hole)->SetDiameter(2);
    if (iDepth > 0.0)
      Limit(hole)->SetLength(iDepth);
    else
      H(hole)->SetLimit(ZOVPrtLimitUpToLast, NULL_var);
    return hole;
  }

  double Removed(const ZOVISpecObject_var& iHole) {
    return padfix::Volume(padfix::BodyOut(post)) - padfix::Volume(padfix::BodyOut(iHole));
  }

  HolePart part{10};
  ZOVISpecObject_var post, wall;
};

TEST(HoleOnAPost, AHoleOnTheSideRunsTowardsTheAxis) {
  const double s = std::sqrt(0.5);
  const struct {
    const char* name;
    ZOVMathPoint given, origin;
    ZOVMathVector direction;
    double depth, removed;
  } cases[] = {
      {"blind, on the face", {34, 30, 3}, {34, 30, 3}, {-1, 0, 0}, 3, RemovedAlongX(false, 1)},
      {"blind, given off the face", {37, 30, 3}, {34, 30, 3}, {-1, 0, 0}, 3, RemovedAlongX(false, 1)},
      {"blind, at 45 degrees", {30 + 6 * s, 30 + 6 * s, 2}, {30 + 4 * s, 30 + 4 * s, 2}, {-s, -s, 0}, 3,
       RemovedAlongX(false, 1)},
      {"through", {34, 30, 3}, {34, 30, 3}, {-1, 0, 0}, 0, RemovedAlongX(true, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PostPart part;
    ASSERT_TRUE(part.wall != NULL_var);
    const std::vector<double> box = padfix::Box(padfix::BodyOut(part.post));
    ZOVISpecObject_var hole = part.Drill(c.given, c.depth);
    ASSERT_TRUE(hole != NULL_var);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    const Placed p = Placement(hole);
    EXPECT_NEAR(0, p.origin.DistanceTo(c.origin), 1e-6);
    EXPECT_NEAR(0, (p.direction - c.direction).Norm(), 1e-9);
    // The sketch touches the face, facing out of it.
    EXPECT_NEAR(0, (SketchNormal(hole) + c.direction).Norm(), 1e-9);
    ZOVBody* result = padfix::BodyOut(hole);
    EXPECT_TRUE(padfix::IsValidSolid(result));
    EXPECT_NEAR(c.removed, part.Removed(hole), kVolumeTolerance);
    const std::vector<double> after = padfix::Box(result);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], after[i], 1e-6) << i;
  }
}

// Off the face, the hole runs along the face's normal at the nearest point; a support that selects
// no face leaves the sketch's normal.
TEST(HoleOnAPost, TheDirectionIsTheFacesNormalAtTheOrigin) {
  PostPart part;
  ZOVISpecObject_var hole = part.Drill(ZOVMathPoint(34, 30, 3), 3);
  // The positioning point slid 2 along y in the touching plane.
  ZOVISketch_var sketch(Under(hole, ZOVKeySetPym::GetKeyHoleSketch()).get());
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  sketch->GetAbsoluteAxis(o, h, v);
  const double moved[2] = {2.0 * h.GetY(), 2.0 * v.GetY()};
  ZOVIPrtHole_var(hole.get())->SetOriginPoint(moved);
  ASSERT_NEAR(0, Placement(hole).origin.DistanceTo(ZOVMathPoint(34, 32, 3)), 1e-9);

  const ZOVISpecObject_var rim = ZOVMfCreateBRepNearPoint(part.post, ZOVMathPoint(34, 30, 6), 1);
  const struct {
    const char* name;
    ZOVISpecObject_var support;
    ZOVMathVector direction;
  } cases[] = {
      {"the post's side", part.wall, ZOVMathVector(-4, -2, 0) / std::sqrt(20.0)},
      {"its rim, no face", rim, {-1, 0, 0}},
      {"none", NULL_var, {-1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    H(hole)->SetSupport(c.support, NULL_var);
    EXPECT_NEAR(0, (Placement(hole).direction - c.direction).Norm(), 1e-9);
  }
}

// Moved to another point of the face, the sketch turns to touch the face there.
TEST(HoleOnAPost, AnOriginMovedOnTheFaceTurnsTheSketch) {
  PostPart part;
  ZOVISpecObject_var hole = part.Drill(ZOVMathPoint(34, 30, 3), 3);
  ASSERT_EQ("", UpdateKey(hole));
  ASSERT_EQ(S_OK, H(hole)->SetOrigin(ZOVMathPoint(30, 34, 4)));
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  const Placed p = Placement(hole);
  EXPECT_NEAR(0, p.origin.DistanceTo(ZOVMathPoint(30, 34, 4)), 1e-9);
  EXPECT_NEAR(0, (p.direction - ZOVMathVector(0, -1, 0)).Norm(), 1e-9);
  EXPECT_NEAR(0, (SketchNormal(hole) - ZOVMathVector(0, 1, 0)).Norm(), 1e-9);
  ZOVBody* result = padfix::BodyOut(hole);
  EXPECT_TRUE(padfix::IsValidSolid(result));
  EXPECT_NEAR(RemovedAlongX(false, 1), part.Removed(hole), kVolumeTolerance);
  // Refused values leave the sketch where it was.
  const double nan = std::nan("");
  EXPECT_NE(S_OK, H(hole)->SetOrigin(ZOVMathPoint(nan, 34, 4)));
  EXPECT_NEAR(0, Placement(hole).origin.DistanceTo(ZOVMathPoint(30, 34, 4)), 1e-9);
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

// The plane under the sketch is made again from the face at each update: the sketch, and the hole
// with it, follow the face when the post changes.
TEST(HoleOnAPost, TheSketchFollowsTheFaceWhenThePostChanges) {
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
    EXPECT_NEAR(RemovedAlongX(false, c.radius - 3, c.radius), part.Removed(), kVolumeTolerance);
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
TEST(HoleOnAPost, TheReferencePlaneIsThePlaneUnderTheSketch) {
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
TEST(HoleOnAPost, AMovedOriginFollowsTheFaceFromItsNewPoint) {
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
  EXPECT_NEAR(RemovedAlongX(false, 2, 5), part.Removed(), kVolumeTolerance);
}

}  // namespace
