// Distances between bodies and from points to surfaces, the warnings an operator keeps, and the
// generic naming every body answers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GeoTestTools.h"
#include "ZOVIGenericNamed.h"
#include "ZOVTopLayDown.h"
#include "ZOVVebbDistanceMinTopo.h"
#include "ZOVVebbProjection.h"

namespace {

using geotest::Factory;

TEST(DistanceMinTopo, TheNearestCellIsOfTheLowestDimensionWhereTheDistanceIsReached) {
  Factory f;
  // The box's nearest corner is (10, 10, 1), so from (20, 20, 0) the squared distance is 100 + 100
  // + 1 = 201. Beside the edge at y = 10, z = 1 it is 100 + 1 = 101, and under the bottom face
  // only the height of 1 remains.
  struct {
    double x0, y0, x1, y1;  // a segment in the plane z = 0, under a box from z = 1 to 11
    int dimension;         // of the box's nearest cell
    double distance;
  } cases[] = {{20, 20, 21, 21, 0, std::sqrt(201.0)},  // beyond a corner: the vertex
               {5, 20, 6, 20, 1, std::sqrt(101.0)},    // beside an edge
               {4, 5, 6, 5, 2, 1.0}};                  // under the bottom face
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dimension);
    ZOVBody* box = geotest::Box(f, 0, 0, 1, 10, 10, 11);
    ZOVBody* segment = geotest::Polygon(f, {{c.x0, c.y0}, {c.x1, c.y1}}, false);
    std::unique_ptr<ZOVVebbDistanceMinTopo> distance(ZOVVebbCreateDistanceMinTopo(f, nullptr, box, segment, 1));
    ASSERT_TRUE(distance);
    distance->Run();
    EXPECT_NEAR(c.distance, distance->GetDistance(), 1e-7);
    // Indices 1 and 2 follow the order of the bodies at creation: 1 is the box, 2 the segment.
    ZOVCell* cell = distance->GetNearestCell(1);
    ASSERT_NE(nullptr, cell);
    EXPECT_TRUE(box->ContainsCell(cell));
    EXPECT_EQ(c.dimension, cell->GetDimension());
    // Only the presence of a cell is checked on the segment's side; its dimension is left open.
    EXPECT_NE(nullptr, distance->GetNearestCell(2));
    // The two nearest points must lie as far apart as the distance reported.
    EXPECT_NEAR(c.distance, distance->GetNearestPoint(1).DistanceTo(distance->GetNearestPoint(2)), 1e-7);
  }
  // Mode 0 finds no cells; a missing body makes no operator, an empty one is refused.
  ZOVBody* box = geotest::Box(f, 0, 0, 1, 10, 10, 11);
  ZOVBody* segment = geotest::Polygon(f, {{4, 5}, {6, 5}}, false);
  std::unique_ptr<ZOVVebbDistanceMinTopo> plain(ZOVVebbCreateDistanceMinTopo(f, nullptr, box, segment, 0));
  plain->Run();
  EXPECT_NEAR(1.0, plain->GetDistance(), 1e-7);
  EXPECT_EQ(nullptr, plain->GetNearestCell(1));
  EXPECT_EQ(nullptr, ZOVVebbCreateDistanceMinTopo(f, nullptr, box, nullptr, 1));
  std::unique_ptr<ZOVVebbDistanceMinTopo> empty(ZOVVebbCreateDistanceMinTopo(f, nullptr, box, f->CreateBody(), 1));
  EXPECT_EQ("TopOpInNullInput_ERR_7001", geotest::RunErrorName(empty.get()));
}

TEST(PointProjection, NormalOrAlongADirectionWithinTheSurfaceLimits) {
  Factory f;
  ZOVPlane* plane = f->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)),
                                   ZOVSurLimits(-10, 10, -10, 10));
  // The table below keeps the address of this direction, so it has to outlive the loop.
  const ZOVMathDirection slanted(ZOVMathVector(0, 1, -1));
  struct {
    ZOVMathPoint point;
    // Null projects along the surface's normal. Along the slanted direction, the point (1, 2, 5)
    // moves 5 in y while it drops 5 in z, reaching (1, 7, 0) after 5 * sqrt(2).
    const ZOVMathDirection* direction;
    int results;
    double distance;
    ZOVMathPoint onSurface;
  } cases[] = {{ZOVMathPoint(1, 2, 5), nullptr, 1, 5.0, ZOVMathPoint(1, 2, 0)},
               {ZOVMathPoint(1, 2, 5), &slanted, 1, 5.0 * std::sqrt(2.0), ZOVMathPoint(1, 7, 0)},
               {ZOVMathPoint(50, 0, 5), nullptr, 0, 0.0, ZOVMathPoint()}};  // beyond the limits
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point.GetX());
    std::unique_ptr<ZOVVebbProjectionPtSur> projection(
        ZOVVebbCreateProjection(f, nullptr, f->CreateCartesianPoint(c.point), plane, c.direction, 0));
    ASSERT_TRUE(projection);
    projection->Run();
    // Has to hold before the point is compared: the row without results, at x = 50 outside the
    // limits of 10, expects distance 0 and has no point to compare.
    ASSERT_EQ(c.results, projection->GetNumberOfResults());
    EXPECT_NEAR(c.distance, projection->GetDistance(), 1e-9);
    if (c.results) EXPECT_LT(projection->GetPoint().DistanceTo(c.onSurface), 1e-9);
  }
  EXPECT_EQ(nullptr, ZOVVebbCreateProjection(f, nullptr, nullptr, plane, nullptr, 0));
}

TEST(MathAngle, AngleToIsInDegrees) {
  const ZOVMathVector x(1, 0, 0);
  // The lengths of the vectors do not matter, only their directions.
  EXPECT_NEAR(90.0, x.AngleTo(ZOVMathVector(0, 2, 0)), 1e-12);
  EXPECT_NEAR(180.0, x.AngleTo(ZOVMathVector(-3, 0, 0)), 1e-12);
  EXPECT_NEAR(45.0, x.AngleTo(ZOVMathVector(1, 1, 0)), 1e-12);
  // A null vector has no direction; the angle is then 0 and not an undefined number.
  EXPECT_NEAR(0.0, x.AngleTo(ZOVMathVector()), 1e-12);
}

TEST(OperatorWarnings, ASkinBeyondItsSurfaceIsWarnedAndTheWarningsCanBeRemoved) {
  Factory f;
  ZOVPlane* plane = f->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)),
                                   ZOVSurLimits(-1, 1, -1, 1));
  struct {
    ZOVSurLimits limits;
    int warnings;
    // The skin covers the limits asked for, even beyond the plane's own: 10 * 2 = 20 in the second
    // case, where the plane itself spans only 2 * 2 = 4.
    double area;
  } cases[] = {{ZOVSurLimits(-1, 1, -1, 1), 0, 4.0}, {ZOVSurLimits(-5, 5, -1, 1), 1, 20.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warnings);
    std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(f, nullptr, plane, c.limits));
    ASSERT_TRUE(skin);
    skin->Run();
    ASSERT_NE(nullptr, skin->GetResult());
    EXPECT_NEAR(c.area, ZOVDynMassProperties3D(skin->GetResult()).GetWetArea(), 1e-9);
    ASSERT_EQ(c.warnings, skin->GetNbWarnings());
    // The list of warnings counts from 1. The run still succeeds, as a warning does not withhold
    // the result.
    if (c.warnings) EXPECT_STREQ("TopOpWarnSkinBeyondSurface_WRN_7031", skin->GetWarnings()[1]->GetErrorName());
    skin->RemoveAllWarning();
    EXPECT_EQ(0, skin->GetNbWarnings());
    EXPECT_NE(nullptr, skin->GetResult());  // the result stays
  }
}

TEST(GenericNaming, EveryBodyAnswersItAndKeepsItsMode) {
  Factory f;
  ZOVBody* box = geotest::Box(f, 0, 0, 0, 1, 1, 1);
  ZOVIGenericNamed_var naming(box);
  ASSERT_TRUE(naming != NULL_var);
  EXPECT_EQ(0, naming->GetGenericNamingMode());
  EXPECT_EQ(S_OK, naming->SetGenericNamingMode(1));
  // The mode set through the interface is read back from the body itself, so both share one state.
  EXPECT_EQ(1, box->GetGenericNamingMode());
  // A refused value leaves the earlier mode in place, hence the 1 read next.
  EXPECT_EQ(E_INVALIDARG, naming->SetGenericNamingMode(2));
  EXPECT_EQ(1, naming->GetGenericNamingMode());
  // The mode belongs to each body: another box of the same factory still starts at 0.
  EXPECT_EQ(0, ZOVIGenericNamed_var(geotest::Box(f, 2, 2, 2, 3, 3, 3))->GetGenericNamingMode());
}

}  // namespace
