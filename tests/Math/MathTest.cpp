// Value types of the mathematics: directions, planes, lines, transformations, grids, boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVMathAxis.h"
#include "ZOVMathBox.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathTransformation.h"

namespace {
// Compares coordinate by coordinate with an absolute tolerance. A failed check is reported here,
// not at the caller's line, and the calling test goes on.
void ExpectNear(const ZOVMathPoint& a, const ZOVMathPoint& b, double tol = 1e-12) {
  EXPECT_NEAR(a.GetX(), b.GetX(), tol);
  EXPECT_NEAR(a.GetY(), b.GetY(), tol);
  EXPECT_NEAR(a.GetZ(), b.GetZ(), tol);
}
// Directions come through this overload too, as in UnitRule, where a ZOVMathDirection is passed as
// the first argument.
void ExpectNear(const ZOVMathVector& a, const ZOVMathVector& b, double tol = 1e-12) {
  EXPECT_NEAR(a.GetX(), b.GetX(), tol);
  EXPECT_NEAR(a.GetY(), b.GetY(), tol);
  EXPECT_NEAR(a.GetZ(), b.GetZ(), tol);
}
}  // namespace

// A direction is its input divided by its norm, so (3, 4, 0) with norm 5 gives (0.6, 0.8, 0). The
// null vector has no norm to divide by and falls back to the x direction.
TEST(MathDirection, UnitRule) {
  struct Case {
    ZOVMathVector in, out;
  } cases[] = {
      {{0, 0, 0}, {1, 0, 0}},
      {{3, 4, 0}, {0.6, 0.8, 0}},
      {{0, 0, -2}, {0, 0, -1}},
      {{0, 1, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    ZOVMathDirection d(c.in);
    ExpectNear(d, c.out);
    EXPECT_NEAR(d.SquareNorm(), 1.0, 1e-15);
  }
  // A squared norm of exactly 1 is kept as given.
  ZOVMathDirection kept(0.6, 0.8, 0.0);
  // Compared with no tolerance on purpose: dividing by a recomputed norm could change the last
  // bit, and a near comparison would not show it.
  EXPECT_EQ(kept.GetX(), 0.6);
  ZOVMathDirection d;
  // Setting coordinates on an existing direction follows the same null rule as building one.
  d.SetCoord(0, 0, 0);
  ExpectNear(d, ZOVMathVector(1, 0, 0));
  ExpectNear(-ZOVMathDirection(0, 2, 0), ZOVMathVector(0, -1, 0));
}

TEST(MathVector, AnglesParallelismAndNormalize) {
  ZOVMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  EXPECT_NEAR(x.GetAngleTo(y), M_PI / 2, 1e-15);
  EXPECT_NEAR(x.GetAngleTo(y, z), M_PI / 2, 1e-15);
  // With a third vector the angle is counted counterclockwise about it, from 0 up to a full turn.
  // About z, going from y to x is therefore 3/2 pi, not the pi/2 that the unoriented angle would
  // give.
  EXPECT_NEAR(y.GetAngleTo(x, z), 3 * M_PI / 2, 1e-15);
  EXPECT_TRUE(x.IsParallel(ZOVMathVector(-3, 0, 0)));
  // Opposite senses count as parallel, but a slope of 1e-6 is already too much, and the null
  // vector is not parallel to x.
  EXPECT_FALSE(x.IsParallel(ZOVMathVector(1, 1e-6, 0)));
  EXPECT_FALSE(x.IsParallel(ZOVMathVector()));
  ZOVMathVector n;
  EXPECT_EQ(n.Normalize(), -1);
  ExpectNear(x ^ y, z);
  EXPECT_EQ(x * y, 0.0);
}

TEST(MathPlaneAndLine, ProjectionsParametersIntersections) {
  // The normal is given with length 5 and must be made unit, or the distances below would come out
  // scaled.
  ZOVMathPlane p(ZOVMathPoint(0, 0, 2), ZOVMathVector(0, 0, 5));
  EXPECT_NEAR(p.GetNormal().GetZ(), 1.0, 1e-15);
  EXPECT_NEAR(p.GetFirstDirection() * p.GetNormal(), 0.0, 1e-15);
  ExpectNear(p.GetFirstDirection() ^ p.GetSecondDirection(), p.GetNormal());
  double u, v;
  ZOVMathPoint q(3, -4, 7);
  // The point lies 5 above the plane, so its parameters are those of its orthogonal projection.
  // The round trip drops z from 7 to 2 and holds whichever first direction the plane chose.
  p.GetParams(q, u, v);
  ExpectNear(p.EvalPoint(u, v), ZOVMathPoint(3, -4, 2));
  EXPECT_NEAR(p.DistanceTo(q), 5.0, 1e-12);
  // The sign follows the normal: the origin lies 2 below a plane whose normal points up, hence -2.
  EXPECT_NEAR(p.GetSignedDistance(ZOVMathPoint(0, 0, 0)), -2.0, 1e-12);
  // Second direction made perpendicular to the first.
  ZOVMathPlane skew(ZOVMathPoint(), ZOVMathVector(1, 0, 0), ZOVMathVector(1, 1, 0));
  ExpectNear(skew.GetSecondDirection(), ZOVMathVector(0, 1, 0));

  ZOVMathLine line;
  // The result tells the cases apart: 0 for parallel planes that are distinct, 1 for the same
  // plane (even with its normal reversed), 2 when they cross in a line, which is then filled in.
  EXPECT_EQ(p.Intersect(ZOVMathPlane(ZOVMathPoint(0, 0, 9), ZOVMathVector(0, 0, 1)), line), 0);
  EXPECT_EQ(p.Intersect(ZOVMathPlane(ZOVMathPoint(5, 5, 2), ZOVMathVector(0, 0, -1)), line), 1);
  ASSERT_EQ(p.Intersect(ZOVMathPlane(ZOVMathPoint(1, 0, 0), ZOVMathVector(1, 0, 0)), line), 2);
  // The common line runs along y, so its origin may sit at any y and its direction may have either
  // sign. Just x, z and the absolute direction are fixed.
  EXPECT_NEAR(line.GetOrigin().GetX(), 1.0, 1e-12);
  EXPECT_NEAR(line.GetOrigin().GetZ(), 2.0, 1e-12);
  EXPECT_NEAR(std::fabs(line.GetDirection().GetY()), 1.0, 1e-12);
  ZOVMathPoint hit;
  double t = 0;
  // The parameter is a length along the unit direction: from z = 0 to z = 2 it is 2, although the
  // vector given has length 2 and would reach the plane after one step.
  ASSERT_EQ(p.Intersect(ZOVMathLine(ZOVMathPoint(1, 1, 0), ZOVMathVector(0, 0, 2)), hit, &t), 1);
  EXPECT_NEAR(t, 2.0, 1e-12);
  EXPECT_EQ(p.Intersect(ZOVMathLine(ZOVMathPoint(), ZOVMathVector(1, 0, 0)), hit), 0);

  ZOVMathLine l(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 2, 0));
  ExpectNear(Projection(ZOVMathPoint(3, 4, 0), l), ZOVMathPoint(0, 4, 0));
  EXPECT_NEAR(Distance(ZOVMathPoint(3, 4, 0), l), 3.0, 1e-12);
}

TEST(MathTransformation, RotationAboutALineAndItsTests) {
  // A quarter turn about the vertical line through (1, 0, 0).
  ZOVMathLine axis(ZOVMathPoint(1, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVMathTransformation r(axis, M_PI / 2);
  // Relative to the axis the point is at (1, 0), which turns to (0, 1), giving (1, 1, 5). The
  // vector on the next line turns without regard to where the axis stands.
  ExpectNear(r * ZOVMathPoint(2, 0, 5), ZOVMathPoint(1, 1, 5));
  ExpectNear(r * ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  EXPECT_FALSE(r.IsIdentity());
  ZOVMathLine found;
  double angle = 0.0;
  ASSERT_TRUE(r.IsRotation(found, angle));
  EXPECT_NEAR(angle, M_PI / 2, 1e-12);
  EXPECT_NEAR(found.DistanceTo(ZOVMathPoint(1, 0, 42)), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(found.GetDirection().GetZ()), 1.0, 1e-12);
  // A half turn: the axis is still found.
  ZOVMathTransformation half(ZOVMathLine(ZOVMathPoint(0, 3, 0), ZOVMathVector(1, 0, 0)), M_PI);
  // At a half turn the sine is zero, so the antisymmetric part of the matrix vanishes and the axis
  // has to be found another way.
  ASSERT_TRUE(half.IsRotation(found, angle));
  EXPECT_NEAR(angle, M_PI, 1e-9);
  EXPECT_NEAR(found.DistanceTo(ZOVMathPoint(7, 3, 0)), 0.0, 1e-9);
  // Not rotations: the identity (angle untouched), a translation, a mirror, a screw motion.
  double untouched = 123.0;
  EXPECT_FALSE(ZOVMathTransformation().IsRotation(untouched));
  EXPECT_EQ(untouched, 123.0);
  EXPECT_TRUE(ZOVMathTransformation().IsIdentity());
  EXPECT_FALSE(ZOVMathTransformation(ZOVMathVector(1, 0, 0)).IsRotation());
  EXPECT_FALSE(ZOVMathTransformation::Mirror(ZOVMathPlane()).IsRotation());
  // The shift runs along the rotation axis, so no point stays fixed and there is no axis to
  // return. A shift across the axis would still leave a rotation.
  EXPECT_FALSE((ZOVMathTransformation(ZOVMathVector(0, 0, 1)) * r).IsRotation());
}

// The angle found is exact to rounding also near a half turn and near no turn, so that a rotation
// taken apart and applied in two halves puts points where the whole one does.
TEST(MathTransformation, ARotationFoundAgainAppliesInTwoHalvesAsTheWhole) {
  const double s = std::sqrt(0.5);
  const ZOVMathLine axes[] = {ZOVMathLine(ZOVMathPoint(0, -10, 0), ZOVMathVector(s, 0, s)),
                              ZOVMathLine(ZOVMathPoint(1, 2, 3), ZOVMathVector(0, 0, 1)),
                              ZOVMathLine(ZOVMathPoint(-4, 0, 9), ZOVMathVector(1, 2, -2))};
  for (const ZOVMathLine& axis : axes)
    for (double a : {M_PI, M_PI - 1e-7, 2.0, M_PI / 2, 1e-6}) {
      SCOPED_TRACE(a);
      const ZOVMathTransformation whole(axis, a);
      ZOVMathLine found;
      double angle = 0.0;
      ASSERT_TRUE(whole.IsRotation(found, angle));
      // The tolerance is relative above 1 and absolute below. An angle taken from the cosine alone
      // would miss it: at 1e-6, a rounding of 1e-16 in the cosine moves the angle by about 1e-10.
      EXPECT_NEAR(a, angle, 1e-14 * std::max(1.0, a));
      // Built from the axis and angle found, not from the originals, so an axis sense that does
      // not match the angle's sign shows up as displaced points.
      const ZOVMathTransformation half = ZOVMathTransformation::Rotation(found, 0.5 * angle);
      for (const ZOVMathPoint& p : {ZOVMathPoint(10, -10, 60), ZOVMathPoint(60, -10, 10), ZOVMathPoint(-50, 40, 7)}) {
        const ZOVMathPoint once = whole * p, twice = half * (half * p);
        EXPECT_NEAR(0.0, (once - twice).Norm(), 1e-12) << p.GetX();
      }
    }
}

TEST(MathTransformation, ProductsInversesAndSymmetries) {
  ZOVMathTransformation r(ZOVMathLine(ZOVMathPoint(1, 2, 3), ZOVMathVector(1, 1, 0)), 0.7);
  ZOVMathTransformation t(ZOVMathVector(4, -5, 6));
  ZOVMathTransformation a = t * r;
  ZOVMathPoint p(0.3, -2, 9);
  // In a product the right factor acts first: here the rotation, then the translation.
  ExpectNear(a * p, t * (r * p));
  EXPECT_TRUE((a * a.Inverse()).IsIdentity());
  EXPECT_TRUE((a.Inverse() * a).IsIdentity());
  ZOVMathVector moved;
  EXPECT_TRUE(t.IsTranslation(&moved));
  ExpectNear(moved, ZOVMathVector(4, -5, 6));
  EXPECT_FALSE(r.IsTranslation());
  // The mirror is its own inverse and reverses orientation.
  ZOVMathTransformation m = ZOVMathTransformation::Mirror(ZOVMathPlane(ZOVMathPoint(0, 0, 1), ZOVMathVector(0, 0, 1)));
  // The point is 2 above the mirror plane z = 1 and lands 2 below it, at z = -1.
  ExpectNear(m * ZOVMathPoint(1, 1, 3), ZOVMathPoint(1, 1, -1));
  EXPECT_TRUE((m * m).IsIdentity());
  EXPECT_NEAR(m.GetDeterminant(), -1.0, 1e-12);
  ExpectNear(ZOVMathTransformation::Scaling(ZOVMathPoint(1, 1, 1), 2.0) * ZOVMathPoint(2, 1, 1), ZOVMathPoint(3, 1, 1));
  double singular[9] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
  ZOVMathTransformation s(singular, ZOVMathVector());
  // Starts as a translation so that the identity seen afterwards proves the failed inversion
  // overwrote it.
  ZOVMathTransformation inv(ZOVMathVector(9, 9, 9));
  EXPECT_EQ(s.GetInverse(inv), E_FAIL);
  EXPECT_TRUE(inv.IsIdentity());
  // A transformed plane keeps its point and normal mapped.
  ZOVMathPlane pl = ZOVMathTransformation(ZOVMathLine(ZOVMathPoint(), ZOVMathVector(1, 0, 0)), M_PI / 2) * ZOVMathPlane();
  // The quarter turn about x carries z to -y.
  ExpectNear(pl.GetNormal(), ZOVMathVector(0, -1, 0));
}

TEST(MathGridOfVectors, SetGetAndBounds) {
  ZOVMathGridOfVectors g;
  g.SetNumberOfElements(3, 2);
  int n1 = 0, n2 = 0;
  g.GetNumberOfElements(n1, n2);
  EXPECT_EQ(n1, 3);
  EXPECT_EQ(n2, 2);
  // Indices start at 0, so (2, 1) is the last cell of a 3 by 2 grid, and 3 or 2 in the checks
  // below is just past the end. Cells not yet set read as the null vector.
  EXPECT_EQ(g.SetVector(2, 1, ZOVMathVector(1, 2, 3)), S_OK);
  EXPECT_EQ(g.GetVector(2, 1), ZOVMathVector(1, 2, 3));
  EXPECT_EQ(g.GetVector(1, 1), ZOVMathVector());
  EXPECT_EQ(g.SetVector(3, 0, ZOVMathVector(1, 0, 0)), E_INVALIDARG);
  ZOVMathVector out(7, 7, 7);
  EXPECT_EQ(g.GetVector(0, 2, out), E_INVALIDARG);
  // A refused read leaves the caller's vector as it was.
  EXPECT_EQ(out, ZOVMathVector(7, 7, 7));
  g.SetNumberOfElements(-1, 4);
  EXPECT_EQ(g.GetFirstSize(), 0);
}

TEST(MathBox, GrowthContainmentAndLines) {
  ZOVMathBox b;
  EXPECT_TRUE(b.IsEmpty());
  // An empty box meets nothing, not even a line or another box, until a first point is added.
  EXPECT_FALSE(b.IsIntersecting(ZOVMathLine()));
  EXPECT_FALSE(b.IsIntersecting(ZOVMathBox(0, 1, 0, 1, 0, 1)));
  b.AddInside(ZOVMathPoint(1, 1, 1));
  b.AddInside(ZOVMathPoint(-1, 2, 0));
  ExpectNear(b.GetLow(), ZOVMathPoint(-1, 1, 0));
  ExpectNear(b.GetHigh(), ZOVMathPoint(1, 2, 1));
  ExpectNear(b.GetCenter(), ZOVMathPoint(0, 1.5, 0.5));
  EXPECT_TRUE(b.IsContaining(ZOVMathPoint(0, 1.5, 0.5)));
  EXPECT_FALSE(b.IsContaining(ZOVMathPoint(0, 3, 0)));
  EXPECT_TRUE(b.IsIntersecting(ZOVMathLine(ZOVMathPoint(10, 1.5, 0.5), ZOVMathVector(-1, 0, 0))));
  EXPECT_FALSE(b.IsIntersecting(ZOVMathLine(ZOVMathPoint(10, 5, 0.5), ZOVMathVector(-1, 0, 0))));
  // Crosses the box away from its corners: y is between 1 and 2 while x goes from about -0.38 to
  // 0.38, inside the x range of -1 to 1.
  EXPECT_TRUE(b.IsIntersecting(ZOVMathLine(ZOVMathPoint(-5, -5, 0.5), ZOVMathVector(1, 1.3, 0))));
  // Boxes meet when their ranges overlap on all three axes, and touching is enough: the z ranges
  // share just the value 0. Raising the low y from 1.9 to 2.1, past the top at 2, separates them.
  EXPECT_TRUE(b.IsIntersecting(ZOVMathBox(0.5, 5, 1.9, 5, -5, 0)));
  EXPECT_FALSE(b.IsIntersecting(ZOVMathBox(0.5, 5, 2.1, 5, -5, 0)));
  b.Enlarge(1.0);
  ExpectNear(b.GetLow(), ZOVMathPoint(-2, 0, -1));
}

TEST(MathBox, SegmentsMeetItOnlyBetweenTheirEnds) {
  const ZOVMathBox b(0, 1, 0, 1, 0, 1);
  const struct Case {
    ZOVMathPoint from, to;
    int meets;
  } cases[] = {
      {ZOVMathPoint(-1, 0.5, 0.5), ZOVMathPoint(2, 0.5, 0.5), 1},    // across
      {ZOVMathPoint(0.2, 0.2, 0.2), ZOVMathPoint(0.8, 0.8, 0.8), 1}, // inside
      {ZOVMathPoint(-3, 0.5, 0.5), ZOVMathPoint(-1, 0.5, 0.5), 0},   // its line meets it, not itself
      {ZOVMathPoint(2, 0.5, 0.5), ZOVMathPoint(2, 0.5, 0.5), 0},     // a point outside
      {ZOVMathPoint(1, 1, 1), ZOVMathPoint(2, 2, 2), 1},             // from a corner
  };
  for (const Case& c : cases) EXPECT_EQ(c.meets, b.IsSegmentIntersecting(c.from, c.to));
  EXPECT_EQ(0, ZOVMathBox().IsSegmentIntersecting(ZOVMathPoint(), ZOVMathPoint(1, 1, 1)));
  // The last argument is a tolerance: the segment stops 1 short of the box, which is within 1.5.
  EXPECT_EQ(1, b.IsSegmentIntersecting(ZOVMathPoint(-3, 0.5, 0.5), ZOVMathPoint(-1, 0.5, 0.5), 1.5));
}

TEST(MathAxis, OrthonormalFromTwoVectors) {
  // The first vector is made unit and keeps its direction. The second loses its part along the
  // first, so (1, 1, 0) becomes (0, 1, 0), and the third completes a right-handed frame.
  ZOVMathAxis a(ZOVMathPoint(1, 2, 3), ZOVMathVector(2, 0, 0), ZOVMathVector(1, 1, 0));
  ExpectNear(a.GetFirstDirection(), ZOVMathVector(1, 0, 0));
  ExpectNear(a.GetSecondDirection(), ZOVMathVector(0, 1, 0));
  ExpectNear(a.GetThirdDirection(), ZOVMathVector(0, 0, 1));
  ExpectNear(a.GetOrigin(), ZOVMathPoint(1, 2, 3));
}
