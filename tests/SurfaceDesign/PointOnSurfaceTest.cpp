// The point on a surface and the direction of three length parameters that the surface-design
// factory makes: the point starts from its point element projected on the face and walks the length
// on the face along the direction; it follows the parameters and its point element.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVBRepDecode.h"
#include "ZOVILudDirection.h"
#include "ZOVILudFactory.h"
#include "ZOVILudPlaneOnSurface.h"
#include "ZOVILudPointOnSurface.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtElementGeometry.h"

namespace {

const double kPi = std::acos(-1.0);

// A post of radius 4 about the axis x = y = 0, 6 high, its side face, and the factories.
struct Post : padfix::PadPart {
  Post() {
    ZOVISketch_var disc = Sketch(ZOVMathPoint(0, 0, 0));
    padfix::Circle(disc, 0, 0, 4);
    post = Pad(disc, 6);
    EXPECT_EQ(0, post->Update(NULL_var));
    wall = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(4, 0, 3), 2);
  }
  // The point the feature makes (its vertex body's first vertex).
  static ZOVMathPoint PointOf(const ZOVISpecObject_var& iPoint) {
    ZOVMathPoint at(1e9, 1e9, 1e9);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iPoint->GetImplementationValue("ZOVBody"));
    ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
    if (body && body->GetNbCells(0) > 0) at = static_cast<ZOVVertex*>(body->GetCell(0, 1))->GetMathPoint();
    return at;
  }
  ZOVISpecObject_var post, wall;
  ZOVILudFactory_var lud{static_cast<ZOVIContainer*>(Container())};
  ZOVIVogParmFactory_var parms{static_cast<ZOVIContainer*>(Container())};
};

TEST(SurfacePointWalk, ThePointWalksTheLengthOnTheFaceAlongTheDirection) {
  const struct {
    const char* name;
    double length;
    ZOVMathVector direction;
    ZOVMathPoint expected;
  } cases[] = {
      {"no length: the projection", 0.0, {0, 1, 0}, {4, 0, 3}},
      {"up the side", 2.0, {0, 0, 1}, {4, 0, 5}},
      {"a quarter round", 2.0 * kPi, {0, 1, 0}, {0, 4, 3}},
      {"back the other way", -2.0 * kPi, {0, 1, 0}, {0, -4, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Post part;
    ASSERT_TRUE(part.wall != NULL_var);
    ZOVISpecObject_var direction = part.lud->CreateDirection(part.parms->CreateLength("X", c.direction.GetX()),
                                                             part.parms->CreateLength("Y", c.direction.GetY()),
                                                             part.parms->CreateLength("Z", c.direction.GetZ()));
    ASSERT_TRUE(direction != NULL_var);
    ZOVMathVector read;
    ASSERT_EQ(S_OK, ZOVILudDirection_var(direction.get())->GetDirection(read));
    EXPECT_NEAR(0, (read - c.direction).Norm(), 1e-12);
    ZOVISpecObject_var start = part.lud->CreatePoint(ZOVMathPoint(7, 0, 3));  // off the face
    ZOVIVogParm_var length = part.parms->CreateLength("Length", c.length);
    ZOVISpecObject_var point = part.lud->CreatePointOnSurface(part.wall, start, direction, length);
    ASSERT_TRUE(point != NULL_var);
    ASSERT_EQ(0, point->Update(NULL_var));
    EXPECT_NEAR(0, Post::PointOf(point).DistanceTo(c.expected), 2e-2);
  }
}

// The plane touching the face at the point follows the point when its start is moved, and the
// creations refuse what they cannot make.
TEST(SurfacePointWalk, ThePlaneTouchingTheFaceFollowsThePointsStart) {
  Post part;
  ZOVISpecObject_var direction =
      part.lud->CreateDirection(part.parms->CreateLength("X", 0), part.parms->CreateLength("Y", 0),
                                part.parms->CreateLength("Z", 1));
  ZOVISpecObject_var point = part.lud->CreatePointOnSurface(part.wall, part.lud->CreatePoint(ZOVMathPoint(4, 0, 3)),
                                                            direction, part.parms->CreateLength("Length", 0));
  ZOVISpecObject_var plane = part.lud->CreatePlaneTangent(part.wall, point);
  ASSERT_TRUE(plane != NULL_var);
  ASSERT_EQ(0, plane->Update(NULL_var));
  ZOVPlane_var geometry = ZOVPrtGetElementPlane(plane.get());
  ASSERT_TRUE(geometry);
  EXPECT_NEAR(1.0, std::fabs(geometry->GetMathPlane().GetNormal().GetX()), 1e-9);
  // The plane's point moved: the point's start moves, the plane follows to the face at y = 4.
  ASSERT_EQ(S_OK, ZOVILudPlaneOnSurface_var(plane.get())->SetPoint(ZOVMathPoint(0, 9, 2)));
  ASSERT_EQ(0, plane->Update(NULL_var));
  EXPECT_NEAR(0, Post::PointOf(point).DistanceTo(ZOVMathPoint(0, 4, 2)), 1e-6);
  geometry = ZOVPrtGetElementPlane(plane.get());
  ASSERT_TRUE(geometry);
  EXPECT_NEAR(1.0, std::fabs(geometry->GetMathPlane().GetNormal().GetY()), 1e-9);

  EXPECT_TRUE(part.lud->CreatePlaneTangent(part.wall, NULL_var) == NULL_var);
  EXPECT_TRUE(part.lud->CreatePointOnSurface(NULL_var, point, direction, part.parms->CreateLength("L", 0)) == NULL_var);
  EXPECT_TRUE(part.lud->CreateDirection(NULL_var, NULL_var, NULL_var) == NULL_var);
  // A point not of coordinates cannot be moved.
  ZOVISpecObject_var onPoint = part.lud->CreatePointOnSurface(part.wall, point, direction, part.parms->CreateLength("L", 0));
  ASSERT_TRUE(onPoint != NULL_var);
  EXPECT_EQ(E_FAIL, ZOVILudPointOnSurface_var(onPoint.get())->SetStartPoint(ZOVMathPoint(1, 2, 3)));
}

}  // namespace
