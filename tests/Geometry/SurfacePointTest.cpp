// Points on surfaces and their projection, the normal of a face at a point, the ends of a wire, the
// infinite-body test, and 3 x 3 matrices made of columns.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GeoTestTools.h"
#include "ZOVMath3x3Matrix.h"
#include "ZOVMathTransformation.h"
#include "ZOVPointOnSurface.h"
#include "ZOVProjection.h"
#include "ZOVTopBodyTools.h"
#include "ZOVTopLayDown.h"
#include "ZOVTopMathEvalToolKit.h"
#include "ZOVWireStatus.h"

namespace {

using geotest::Factory;

// The length of the difference is what is compared, so a vector of the right direction but the
// wrong sign or length fails too. On a failure the message shows the actual vector.
void ExpectVector(const ZOVMathVector& iExpected, const ZOVMathVector& iActual) {
  EXPECT_NEAR(0.0, (iExpected - iActual).Norm(), 1e-9) << iActual.GetX() << " " << iActual.GetY() << " " << iActual.GetZ();
}

TEST(PointOnSurface, HoldsItsSurfaceAndParameter) {
  Factory f;
  // The plane's axes are the unit x and y through z = 5, so a parameter pair reads directly as
  // coordinates: (2, 3) must evaluate to the point (2, 3, 5).
  ZOVPlane* plane = f->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 5), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)),
                                   ZOVSurLimits(-10, 10, -10, 10));
  ZOVPointOnSurface* p = ZOVCreatePointOnSurface(f, ZOVSurParam(2, 3), plane);
  ASSERT_TRUE(p);
  EXPECT_EQ(plane, p->GetSurface());
  EXPECT_EQ(2.0, p->GetParam().GetU());
  EXPECT_EQ(3.0, p->GetParam().GetV());
  EXPECT_LT(p->GetMathPoint().DistanceTo(ZOVMathPoint(2, 3, 5)), 1e-12);
  EXPECT_TRUE(p->IsATypeOf(ZOVPointType));
  EXPECT_TRUE(p->IsATypeOf(ZOVPointOnSurfaceType));
  // A plain cartesian point lacks the type, which shows that the check above tells the two kinds
  // of point apart.
  EXPECT_FALSE(f->CreateCartesianPoint(ZOVMathPoint(0, 0, 0))->IsATypeOf(ZOVPointOnSurfaceType));
  EXPECT_NE(0u, p->GetPersistentTag());
  EXPECT_EQ(S_OK, f->Remove(p));
  // Creation needs both a factory and a surface; with either one null it returns null.
  EXPECT_EQ(nullptr, ZOVCreatePointOnSurface(f, ZOVSurParam(), nullptr));
  EXPECT_EQ(nullptr, ZOVCreatePointOnSurface(nullptr, ZOVSurParam(), plane));
}

TEST(PointOnSurface, TheProjectionsSolutionsArePointsOnTheSurface) {
  Factory f;
  ZOVPlane* plane = f->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)),
                                   ZOVSurLimits(-10, 10, -10, 10));
  // Along (0, 1, -1) a point gains as much y as it loses z. From (1, 2, 5) it takes 5 to reach z =
  // 0, so the foot is (1, 7, 0), while the projection without a direction drops straight to (1, 2,
  // 0).
  const ZOVMathDirection slanted(ZOVMathVector(0, 1, -1));
  struct {
    ZOVMathPoint from;
    const ZOVMathDirection* direction;
    int solutions;
    ZOVMathPoint foot;
  } cases[] = {{ZOVMathPoint(1, 2, 5), nullptr, 1, ZOVMathPoint(1, 2, 0)},
               {ZOVMathPoint(1, 2, 5), &slanted, 1, ZOVMathPoint(1, 7, 0)},
               {ZOVMathPoint(50, 0, 5), nullptr, 0, ZOVMathPoint()}};  // beyond the limits
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from.GetX());
    std::unique_ptr<ZOVProjectionPtSur> projection(
        ZOVCreateProjection(f, nullptr, f->CreateCartesianPoint(c.from), plane, c.direction));
    ASSERT_TRUE(projection);
    projection->Run();
    ASSERT_EQ(c.solutions, projection->GetNumberOfSolutions());
    // Solutions are numbered from 1, so one past the count must give null. For the case with no
    // solution this asks for solution 1 itself.
    EXPECT_EQ(nullptr, projection->GetSolution(c.solutions + 1));
    if (!c.solutions) continue;
    auto* solution = dynamic_cast<ZOVPointOnSurface*>(projection->GetSolution(1));
    ASSERT_TRUE(solution);
    EXPECT_EQ(plane, solution->GetSurface());
    EXPECT_LT(solution->GetMathPoint().DistanceTo(c.foot), 1e-9);
    // The parameter is checked apart from the point: evaluating the plane at it must reach the
    // same foot.
    EXPECT_LT(plane->EvalPoint(solution->GetParam()).DistanceTo(c.foot), 1e-9);
    // The distance is measured along the path taken: 5 for the straight drop, 5 times the square
    // root of 2 for the slanted one.
    EXPECT_NEAR(c.from.DistanceTo(c.foot), projection->GetDistance(1), 1e-9);
    // The solution is an object of the factory, and Remove accepts it as such.
    EXPECT_EQ(S_OK, f->Remove(solution));
  }
  EXPECT_EQ(nullptr, ZOVCreateProjection(f, nullptr, nullptr, plane, nullptr));
  EXPECT_EQ(nullptr, ZOVCreateProjection(f, nullptr, f->CreateCartesianPoint(ZOVMathPoint()), nullptr, nullptr));
}

TEST(TopMathEvalToolKit, TheNormalOfAFaceAtAPointPointsOutOfItsSolid) {
  Factory f;
  ZOVBody* box = geotest::Box(f, 0, 0, 0, 10, 10, 10);
  ASSERT_TRUE(box);
  std::unique_ptr<ZOVTopMathEvalToolKit> kit(ZOVVebbCreateTopMathEvalToolKit(f, nullptr));
  ASSERT_TRUE(kit);
  const ZOVMathPoint center(5, 5, 5);  // inside the box
  ASSERT_EQ(6, box->GetNbCells(2));
  for (int i = 1; i <= 6; ++i) {
    auto* face = dynamic_cast<ZOVFace*>(box->GetCell(2, i));
    ASSERT_TRUE(face);
    ZOVMathPoint inside;
    ASSERT_EQ(S_OK, face->GetInnerPoint(inside));
    // The face's outward axis: the coordinate of the inner point that lies on the box's boundary.
    double c[3];
    // An inner point lies off the face's edges, so just one of its coordinates is 0 or 10. For
    // (10, 5, 5) the axis becomes (1, 0, 0), and the point handed to GetNormal is (13, 5, 5).
    inside.GetCoord(c);
    double axis[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k)
      if (std::fabs(c[k]) < 1e-9 || std::fabs(c[k] - 10) < 1e-9) axis[k] = c[k] > 5 ? 1 : -1;
    const ZOVMathVector out(axis[0], axis[1], axis[2]);
    ZOVMathVector n;
    // Off the face: the nearest point of its surface is where the normal is taken.
    ASSERT_EQ(S_OK, kit->GetNormal(face, inside + out * 3.0, n));
    ExpectVector(out, n);
  }
  // The odd values serve as a marker: a call refused for its null face must leave the output as it
  // was.
  ZOVMathVector untouched(7, 8, 9);
  EXPECT_EQ(E_INVALIDARG, kit->GetNormal(nullptr, center, untouched));
  ExpectVector(ZOVMathVector(7, 8, 9), untouched);
  EXPECT_EQ(nullptr, ZOVVebbCreateTopMathEvalToolKit(nullptr, nullptr));
}

TEST(WireStatus, TheEndsOfAWireAndTheTangentsAlongIt) {
  Factory f;
  // An open path of two edges, from (0, 0) by (10, 0) to (10, 5). Its tangents differ in
  // direction, so the first and the last cannot be mistaken for each other.
  ZOVBody* wire = geotest::Polygon(f, {{0, 0}, {10, 0}, {10, 5}}, false);
  ASSERT_TRUE(wire);
  ZOVDomain* domain = wire->GetDomain(1);
  ASSERT_TRUE(domain);
  ZOVWireStatus status(domain);
  ZOVMathVector first, last;
  ZOVMathPoint start, end;
  ASSERT_EQ(S_OK, status.GetFirstTangent(first));
  ASSERT_EQ(S_OK, status.GetLastTangent(last));
  ASSERT_EQ(S_OK, status.GetFirstPoint(start));
  ASSERT_EQ(S_OK, status.GetLastPoint(end));
  // The wire may run either way along its edges: its ends and tangents agree with its direction.
  const bool forward = start.DistanceTo(ZOVMathPoint(0, 0, 0)) < 1e-9;
  EXPECT_LT((forward ? end : start).DistanceTo(ZOVMathPoint(10, 5, 0)), 1e-9);
  // Run backwards, the wire leaves (10, 5) downward and arrives at (0, 0) moving toward negative
  // x. Both the order and the signs of the tangents therefore change with the direction.
  ExpectVector(forward ? ZOVMathVector(1, 0, 0) : ZOVMathVector(0, -1, 0), first);
  ExpectVector(forward ? ZOVMathVector(0, 1, 0) : ZOVMathVector(-1, 0, 0), last);
  ZOVMathVector untouched(7, 8, 9);
  // Without a domain the status can still be built; the query is what fails, and it does not touch
  // its output.
  EXPECT_EQ(E_FAIL, ZOVWireStatus(nullptr).GetFirstTangent(untouched));
  ExpectVector(ZOVMathVector(7, 8, 9), untouched);
}

TEST(TopBodyTools, OnlyABodyOfFacesCoveringTheirPlanesIsInfinite) {
  Factory f;
  EXPECT_EQ(0, ZOVTopBodyTools::GetInfinite(nullptr));
  EXPECT_EQ(0, ZOVTopBodyTools::GetInfinite(geotest::Box(f, 0, 0, 0, 1, 1, 1)));
  // This body has edges but no faces, so it cannot be infinite.
  EXPECT_EQ(0, ZOVTopBodyTools::GetInfinite(geotest::Polygon(f, {{0, 0}, {1, 0}}, false)));
  // One plane, created without limits, serves both skins below, so the limits given to the skin
  // decide the answer and not the surface under it.
  ZOVPlane* plane = f->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)));
  const double big = 1e101;
  for (double half : {5.0, big}) {
    std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(f, nullptr, plane, ZOVSurLimits(-half, half, -half, half)));
    ASSERT_TRUE(skin);
    skin->Run();
    ASSERT_TRUE(skin->GetResult());
    // Comparing doubles with == is exact here, because half is a copy of big in the second pass.
    EXPECT_EQ(half == big ? 1 : 0, ZOVTopBodyTools::GetInfinite(skin->GetResult())) << half;
  }
}

TEST(Math3x3Matrix, ColumnsMakeTheFrameOfATransformation) {
  // The three columns are the unit axes moved round by one place, which keeps them right-handed,
  // hence the determinant of +1. The matrix is not symmetric, so mixing up rows and columns shows.
  const ZOVMathVector x(0, 1, 0), y(0, 0, 1), z(1, 0, 0);
  const ZOVMath3x3Matrix m(x, y, z);
  ExpectVector(x, m.GetColumn(1));
  ExpectVector(z, m.GetColumn(3));
  // Row first, then column, both from 1: this is the y of the first column. The other order would
  // read the x of the second column, which is 0.
  EXPECT_EQ(1.0, m.GetCoef(2, 1));
  EXPECT_NEAR(1.0, m.GetDeterminant(), 1e-12);
  ExpectVector(y, m * ZOVMathVector(0, 1, 0));
  // The columns are orthonormal, so the transpose undoes the matrix and takes y back to the second
  // unit axis.
  ExpectVector(ZOVMathVector(0, 1, 0), m.Transpose() * y);
  double coef[9];
  m.GetCoef(coef);
  // The array must be read in the order GetCoef writes it. The point (1, 0, 0) goes to the first
  // column plus the shift, (0, 1, 0) + (1, 2, 3) = (1, 3, 3); with rows and columns swapped it
  // would land on (1, 2, 4).
  const ZOVMathTransformation t(coef, ZOVMathVector(1, 2, 3));
  EXPECT_LT((t * ZOVMathPoint(1, 0, 0)).DistanceTo(ZOVMathPoint(1, 3, 3)), 1e-12);
  EXPECT_NEAR(1.0, ZOVMath3x3Matrix().GetDeterminant(), 1e-12);
  // A repeated column makes the matrix singular.
  EXPECT_NEAR(0.0, ZOVMath3x3Matrix(x, x, z).GetDeterminant(), 1e-12);
}

}  // namespace
