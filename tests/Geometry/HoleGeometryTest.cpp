// Geometric and topological services of hole computations: line and surface intersections, distances
// and projections, body intersection, simplification, thickening, relimitation, images by a
// transformation and canonical curves.
#include <cmath>
#include <map>
#include <memory>

#include "GeoTestTools.h"
#include "ZOVCurveToCanonic.h"
#include "ZOVDistanceMinPtSur.h"
#include "ZOVIntersectionCrvSur.h"
#include "ZOVPlane.h"
#include "ZOVProjection.h"
#include "ZOVThickPlus.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopRevol.h"
#include "ZOVTopSimplify.h"
#include "ZOVTopSkin.h"
#include "ZOVTopology.h"
#include "ZOVTransfoManager.h"

using namespace geotest;

namespace {

const double kPi = std::acos(-1.0);

// For an open skin this is the area of one side: a 4 x 5 section measures 20, not 40.
double Area(const ZOVBody* b) { return ZOVDynMassProperties3D(b).GetWetArea(); }

ZOVMathBox BoxOf(const ZOVBody* b) {
  ZOVMathBox box;
  b->GetBoundingBox(box);
  return box;
}

// The cylinder of radius 2 about the z axis from z = 0 to 10, by revolution of a rectangle.
ZOVBody* Cylinder(ZOVGeoFactory* f) {
  // The side x = 0 lies on the axis of revolution, so the body has no bore; the side x = 2 sweeps
  // the lateral face, and the sides y = 0 and y = 10 sweep the end discs.
  ZOVBody* section = Polygon(f, {{0, 0}, {2, 0}, {2, 10}, {0, 10}}, true);  // in the xy plane: x radial, y axial
  // The last vector, (0, 1, 0), is the axis turned about, so the body stands along y from 0 to 10.
  // The tests rely on this when they cut it at y = 4 or cross it at y = 5.
  ZOVMathAxis axis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, -1), ZOVMathVector(0, 1, 0));
  ZOVTopData td(nullptr, nullptr);
  return RunAndTake(ZOVCreateTopRevol(f, &td, section, axis, 0.0, 360.0));
}

// The face of a body whose surface is not planar.
ZOVFace* CurvedFace(ZOVBody* b) {
  // Cells are numbered from 1. The first non-planar face wins, which is enough for the cylinder,
  // whose other faces are flat discs.
  for (int i = 1; i <= b->GetNbCells(2); ++i) {
    ZOVFace* face = dynamic_cast<ZOVFace*>(b->GetCell(2, i));
    if (face && !dynamic_cast<ZOVPlane*>(face->GetSurface())) return face;
  }
  // A body with planar faces only gives null, so a caller has to check before it reads the
  // surface.
  return nullptr;
}

// A square face [0,10] x [0,10] at height z.
ZOVBody* Square(ZOVGeoFactory* f, double z = 0.0) { return Faces(f, {Rectangle(f, 0, 0, 10, 10, z)}); }

}  // namespace

TEST(LineSurface, PointsInOrderWithTheSideTheLineComesFrom) {
  Factory f;
  // A plane z = 0 with normal +z, met by lines going down and up.
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  // Side 1 means that the line arrives from the side the normal points to, and 0 from the other.
  // Going down (dz = -1) it comes from z > 0, hence 1.
  struct Case {
    double dz;
    int side;
  } cases[] = {{-1, 1}, {1, 0}};
  for (const Case& c : cases) {
    // A line made from a point and a direction is met on both sides of its start. With dz = 1 it
    // leaves z = 5 upwards, yet the plane behind the start still gives one point.
    ZOVLine* line = f->CreateLine(ZOVMathPoint(1, 2, 5), ZOVMathDirection(0, 0, c.dz));
    std::unique_ptr<ZOVIntersectionCrvSur> op(ZOVCreateIntersection(f, nullptr, line, plane));
    op->Run();
    ASSERT_EQ(op->GetNumberOfPoints(), 1);
    ZOVMathPoint p = op->GetPoint(1)->GetMathPoint();
    EXPECT_NEAR(p.DistanceTo(ZOVMathPoint(1, 2, 0)), 0.0, 1e-9);
    EXPECT_EQ(op->GetSide(1), c.side);
    ZOVCrvParam t;
    ZOVSurParam uv;
    ASSERT_EQ(op->GetParams(1, t, uv), S_OK);
    // The plane is 5 ahead of the start for the line going down and 5 behind it for the one going
    // up, so only the magnitude is common to both cases.
    EXPECT_NEAR(std::fabs(t.GetParam()), 5.0, 1e-9);
  }
  // A line across the cylinder meets it twice, in the line's order; a short one not at all.
  ZOVBody* cyl = Cylinder(f);
  ZOVFace* face = CurvedFace(cyl);
  ASSERT_NE(face, nullptr);
  // The segment crosses the axis at mid-height and runs towards +x, so it enters at x = -2 and
  // leaves at x = 2. Points are numbered from 1 in that order.
  ZOVLine* across = f->CreateLine(ZOVMathPoint(-5, 5, 0), ZOVMathPoint(5, 5, 0));
  std::unique_ptr<ZOVIntersectionCrvSur> op(ZOVCreateIntersection(f, nullptr, across, face->GetSurface()));
  op->Run();
  ASSERT_EQ(op->GetNumberOfPoints(), 2);
  EXPECT_NEAR(op->GetPoint(1)->GetMathPoint().GetX(), -2.0, 1e-7);
  EXPECT_NEAR(op->GetPoint(2)->GetMathPoint().GetX(), 2.0, 1e-7);
  // Both ends are within radius 2, so the segment stops before it reaches the surface. Unlike the
  // point and direction form, a line made from two points is limited to them.
  ZOVLine* shortLine = f->CreateLine(ZOVMathPoint(-1, 5, 0), ZOVMathPoint(1, 5, 0));
  std::unique_ptr<ZOVIntersectionCrvSur> none(ZOVCreateIntersection(f, nullptr, shortLine, face->GetSurface()));
  none->Run();
  EXPECT_EQ(none->GetNumberOfPoints(), 0);
  // Asking for a point that does not exist gives null and no error. Below, a null surface gives no
  // operator at all, so there is nothing to run or delete.
  EXPECT_EQ(none->GetPoint(1), nullptr);
  EXPECT_EQ(ZOVCreateIntersection(f, nullptr, shortLine, (ZOVSurface*)nullptr), nullptr);
}

TEST(PointSurface, DistanceToASurfaceWithinItsLimitsOrAFace) {
  Factory f;
  ZOVPoint* p = f->CreateCartesianPoint(3, 4, 7);
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  std::unique_ptr<ZOVDistanceMinPtSur> op(ZOVCreateDistanceMin(f, nullptr, p, plane));
  op->Run();
  EXPECT_NEAR(op->GetDistance(), 7.0, 1e-9);
  EXPECT_NEAR(op->GetPoint()->GetMathPoint().DistanceTo(ZOVMathPoint(3, 4, 0)), 0.0, 1e-9);
  ZOVSurParam uv;
  ZOVSurface* on = nullptr;
  // The return value 1 tells that uv and the surface were filled in. Evaluating the plane at uv
  // must lead back to the foot (3, 4, 0), which ties the parameters to the point.
  ASSERT_EQ(op->GetPointOnSurface(uv, on), 1);
  EXPECT_EQ(on, plane);
  EXPECT_NEAR(plane->EvalPoint(uv).DistanceTo(ZOVMathPoint(3, 4, 0)), 0.0, 1e-9);
  // The top face of a box [0,2]^2 x [0,1]: the foot is on the face's border.
  ZOVBody* box = Box(f, 0, 0, 0, 2, 2, 1);
  ZOVFace* top = nullptr;
  for (int i = 1; i <= box->GetNbCells(2); ++i) {
    ZOVCell* c = box->GetCell(2, i);
    ZOVMathBox cb;
    c->GetBoundingBox(cb);
    // Only the top face lies wholly above z = 0.5: the bottom is at 0 and the four sides start
    // there. The half-way threshold leaves ample room for a slightly enlarged bounding box.
    if (cb.GetLow().GetZ() > 0.5) top = dynamic_cast<ZOVFace*>(c);
  }
  ASSERT_NE(top, nullptr);
  // The last argument limits the search to the face. The point (3, 4, 7) drops to (3, 4, 1),
  // outside [0,2]^2, so the nearest point is the corner (2, 2, 1). The offsets 1, 2 and 6 give
  // sqrt(41), where the unlimited plane would give 6.
  std::unique_ptr<ZOVDistanceMinPtSur> onFace(ZOVCreateDistanceMin(f, nullptr, p, top->GetSurface(), nullptr, top));
  onFace->Run();
  EXPECT_NEAR(onFace->GetDistance(), std::sqrt(1.0 + 4.0 + 36.0), 1e-7);
  EXPECT_NEAR(onFace->GetPoint()->GetMathPoint().DistanceTo(ZOVMathPoint(2, 2, 1)), 0.0, 1e-7);
}

TEST(PointCurve, ProjectionOnALineWithinItsLimits) {
  Factory f;
  ZOVLine* axis = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(0, 0, 10));
  ZOVPoint* beside = f->CreateCartesianPoint(3, 0, 4);
  std::unique_ptr<ZOVProjectionPtCrv> op(ZOVCreateProjection(f, nullptr, beside, axis));
  op->Run();
  ASSERT_EQ(op->GetNumberOfPoints(), 1);
  EXPECT_NEAR(op->GetPoint(1)->GetMathPoint().DistanceTo(ZOVMathPoint(0, 0, 4)), 0.0, 1e-9);
  EXPECT_NEAR(op->GetDistance(1), 3.0, 1e-9);
  // The foot would be at z = 14, past the end at z = 10. A projection then has no point; it does
  // not fall back on the nearest end as the minimum distance to a face does.
  ZOVPoint* past = f->CreateCartesianPoint(3, 0, 14);
  std::unique_ptr<ZOVProjectionPtCrv> none(ZOVCreateProjection(f, nullptr, past, axis));
  none->Run();
  EXPECT_EQ(none->GetNumberOfPoints(), 0);
}

TEST(CurveSurface, ProjectionOnASurfaceWithinItsLimits) {
  Factory f;
  ZOVPlane* plane = f->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)),
                                   ZOVSurLimits(-10, 10, -10, 10));
  // The distance expected is the largest gap between segment and plane: the slanted segment starts
  // on the plane and ends 2 above it, so it gives 2. A segment that runs out of the limits, here
  // to x = 50 against 10, has no solution, not a shortened one.
  const struct Case {
    const char* name;
    ZOVMathPoint from, to;
    int solutions;
    double distance;
  } cases[] = {
      {"a segment in the plane", {-2, 1, 0}, {5, 3, 0}, 1, 0.0},
      {"a segment above it", {-2, 1, 3}, {5, 3, 3}, 1, 3.0},
      {"a slanted segment", {0, 0, 0}, {4, 0, 2}, 1, 2.0},
      {"a segment leaving the limits", {0, 0, 0}, {50, 0, 0}, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVLine* line = f->CreateLine(c.from, c.to);
    std::unique_ptr<ZOVProjectionCrvSur> op(ZOVCreateProjection(f, nullptr, static_cast<ZOVCurve*>(line), plane));
    ASSERT_TRUE(op != nullptr);
    op->Run();
    ASSERT_EQ(c.solutions, op->GetNumberOfSolutions());
    // Without a solution there is no distance or curve to read, so the distance in that row is a
    // filler.
    if (!c.solutions) continue;
    EXPECT_NEAR(c.distance, op->GetDistance(1), 1e-7);
    ZOVGeometry* solution = op->GetSolution(1);
    // The kind is checked first because the static_cast below checks nothing itself.
    ASSERT_TRUE(solution && solution->IsATypeOf(ZOVPCurveType));
    ZOVPCurve* onPlane = static_cast<ZOVPCurve*>(solution);
    EXPECT_EQ(plane, onPlane->GetSurface());
    // Its ends are the segment's ends dropped on the plane, at the same (u, v) as the surface gives.
    ZOVCrvParam start, end;
    onPlane->GetStartParam(start);
    onPlane->GetEndParam(end);
    // Each end parameter of the result is paired with the segment end it must come from, so a
    // reversed curve would fail. For the slanted segment, (4, 0, 2) must land on (4, 0, 0).
    for (const auto& e : {std::make_pair(start, c.from), std::make_pair(end, c.to)}) {
      const ZOVMathPoint dropped(e.second.GetX(), e.second.GetY(), 0);
      EXPECT_NEAR(0.0, onPlane->EvalPoint(e.first).DistanceTo(dropped), 1e-6);
      EXPECT_NEAR(0.0, plane->EvalPoint(onPlane->EvalParam(e.first)).DistanceTo(dropped), 1e-6);
    }
    // The solution is an object of the factory, so it is taken out through the factory and not
    // deleted directly.
    EXPECT_EQ(S_OK, f->Remove(solution));
  }
  EXPECT_EQ(nullptr, ZOVCreateProjection(f, nullptr, static_cast<ZOVCurve*>(nullptr), plane));
}

TEST(CurveSurface, ACircleOnACylinderLiesOnIt) {
  Factory f;
  // Six arguments select the shared helper and not the local one: this cylinder stands along z
  // from 0 to 10 with radius 5, so the circles at z = 4 face its side.
  ZOVBody* cylinder = Cylinder(f, 0, 0, 0, 10.0, 5.0);
  ZOVFace* side = nullptr;
  for (int i = 1; i <= cylinder->GetNbCells(2) && !side; ++i) {
    ZOVFace* face = dynamic_cast<ZOVFace*>(cylinder->GetCell(2, i));
    if (face && !dynamic_cast<ZOVPlane*>(face->GetSurface())) side = face;
  }
  ASSERT_NE(nullptr, side);
  // The two last values bound the circle to an arc from parameter 0 to 1. It has the cylinder's
  // own radius and axis, so the gap is zero all along.
  ZOVCircle* inside = f->CreateCircle(ZOVMathAxis(ZOVMathPoint(0, 0, 4), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)),
                                      5.0, 0.0, 1.0);
  std::unique_ptr<ZOVProjectionCrvSur> on(ZOVCreateProjection(f, nullptr, static_cast<ZOVCurve*>(inside), side->GetSurface()));
  on->Run();
  ASSERT_EQ(1, on->GetNumberOfSolutions());
  EXPECT_NEAR(0.0, on->GetDistance(1), 1e-7);
  // A larger circle stands off the side by the radii's difference.
  ZOVCircle* outside = f->CreateCircle(ZOVMathAxis(ZOVMathPoint(0, 0, 4), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)),
                                       7.0, 0.0, 1.0);
  // The radii are 7 and 5, so each point of the arc is 2 from the side.
  std::unique_ptr<ZOVProjectionCrvSur> off(ZOVCreateProjection(f, nullptr, static_cast<ZOVCurve*>(outside), side->GetSurface()));
  off->Run();
  ASSERT_EQ(1, off->GetNumberOfSolutions());
  EXPECT_NEAR(2.0, off->GetDistance(1), 1e-6);
}

TEST(TopIntersect, SectionsByDimension) {
  Factory f;
  // A skin across a box: the part of the skin inside it.
  ZOVBody* box = Box(f, 0, 0, 0, 4, 5, 6);
  // The skin overhangs the 4 x 5 box on all sides at mid-height, so the section is the whole
  // cross-section: one face of area 20.
  ZOVBody* skin = Faces(f, {Rectangle(f, -10, -10, 20, 20, 3)});
  ZOVTopData td(nullptr, nullptr);
  ZOVBody* section = RunAndTake(ZOVCreateTopIntersect(f, &td, skin, box));
  ASSERT_NE(section, nullptr);
  EXPECT_NEAR(Area(section), 20.0, 1e-6);
  EXPECT_EQ(section->GetNbCells(2), 1);
  // Two skins: the cylinder's lateral face cut by a plane across it gives a closed circle wire.
  ZOVBody* cyl = Cylinder(f);
  ZOVListPtrZOVCell lateral;
  // Only the lateral face goes into the skin. With the end discs or a solid the cut would not be
  // the plain skin against skin case wanted here.
  lateral.Append(CurvedFace(cyl));
  ZOVBody* lateralSkin = RunAndTake(ZOVCreateTopSkin(f, &td, lateral));
  // The cylinder's axis is y: a plane y = 4 across it.
  ZOVLine* l1 = f->CreateLine(ZOVMathPoint(-10, 4, -10), ZOVMathPoint(10, 4, -10));
  ZOVLine* l2 = f->CreateLine(ZOVMathPoint(10, 4, -10), ZOVMathPoint(10, 4, 10));
  ZOVLine* l3 = f->CreateLine(ZOVMathPoint(10, 4, 10), ZOVMathPoint(-10, 4, 10));
  ZOVLine* l4 = f->CreateLine(ZOVMathPoint(-10, 4, 10), ZOVMathPoint(-10, 4, -10));
  ZOVListPtrZOVCurve curves;
  curves.Append(l1);
  curves.Append(l2);
  curves.Append(l3);
  curves.Append(l4);
  ZOVBody* cutter = Faces(f, {RunAndTake(ZOVCreateTopWire(f, nullptr, curves))});
  ZOVBody* circle = RunAndTake(ZOVCreateTopIntersect(f, &td, lateralSkin, cutter));
  ASSERT_NE(circle, nullptr);
  // A circle of radius 2 is 2 x pi x 2 = 4 pi long. The result has one domain and no face, since
  // two skins that cross meet in curves.
  EXPECT_NEAR(ZOVDynMassProperties3D(circle).GetLength(), 4.0 * kPi, 1e-6);
  ASSERT_EQ(circle->GetNbDomains(), 1);
  EXPECT_EQ(circle->GetNbCells(2), 0);
  // Bodies apart have nothing in common.
  ZOVBody* far = Box(f, 50, 50, 50, 51, 51, 51);
  // The operator is held here because the helper that reads the error name runs it without
  // deleting it.
  std::unique_ptr<ZOVTopIntersect> op(ZOVCreateTopIntersect(f, &td, box, far));
  EXPECT_EQ(RunErrorName(op.get()), "TopOpInAllTopo_ERR_7505");
}

TEST(TopSimplify, CoplanarFacesOfAFuseBecomeOne) {
  Factory f;
  ZOVBody* a = Box(f, 0, 0, 0, 5, 5, 5);
  ZOVBody* b = Box(f, 5, 0, 0, 10, 5, 5);
  ZOVTopData td(nullptr, nullptr);
  ZOVBody* both = RunAndTake(ZOVCreateDynBoolean(f, &td, ZOVBooleanUnion, a, b));
  ASSERT_NE(both, nullptr);
  // The cubes touch at x = 5, where the shared face disappears. That leaves two end faces and four
  // sides still split in two: 2 + 4 x 2 = 10.
  EXPECT_EQ(NbFaces(both), 10);
  ZOVRoxJournalList journal;
  // A separate data object carries the journal, so it records the simplification alone and nothing
  // of the union.
  ZOVTopData tdj(nullptr, &journal);
  ZOVBody* simple = RunAndTake(ZOVCreateTopSimplify(f, &tdj, both));
  ASSERT_NE(simple, nullptr);
  EXPECT_EQ(NbFaces(simple), 6);
  EXPECT_NEAR(Volume(simple), 250.0, 1e-6);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(simple));
  // Four faces are each the image of the two faces they replace.
  std::map<ZOVGeometry*, int> origins;
  // Edges can be reported as modified too, so an item counts only when its first origin is a face.
  // Each image then collects the number of faces it came from: 2 for a merged side.
  for (ZOVRoxJournalItem* it : Items(journal, ZOVRoxModification))
    if (dynamic_cast<ZOVCell*>((*it->GetFirstObjs())[1])->GetDimension() == 2)
      for (ZOVGeometry* g : *it->GetLastObjs()) ++origins[g];
  int merged = 0;
  for (const auto& o : origins) merged += o.second == 2 ? 1 : 0;
  EXPECT_EQ(merged, 4);
}

TEST(ThickPlus, ASkinThickenedOnBothSides) {
  Factory f;
  ZOVBody* square = Square(f);
  ZOVTopData td(nullptr, nullptr);
  // The operator is kept after the run because its list of unhonoured options is read later. The
  // 10 x 10 skin grows 0.5 along its normal and 0.25 against it: 100 x 0.75 = 75.
  std::unique_ptr<ZOVThickPlus> op(ZOVCreateThickPlus(f, &td, square, 0.5, 0.25));
  op->SetFreezeMode(1);
  op->SetSharpBorderMode(1);
  op->SetMixedOffset(1, 0);
  op->Run();
  ZOVBody* thick = op->GetResult();
  ASSERT_NE(thick, nullptr);
  EXPECT_NEAR(Volume(thick), 75.0, 1e-6);
  ZOVMathBox box = BoxOf(thick);
  EXPECT_NEAR(std::fabs(box.GetHigh().GetZ() - box.GetLow().GetZ()), 0.75, 1e-6);
  EXPECT_NEAR(box.GetLow().GetZ() + box.GetHigh().GetZ(), 0.25, 1e-6);  // -0.25 .. 0.5 (the face's normal is +z)
  // The three modes set above are accepted without an error, but each is reported back as not
  // honoured.
  EXPECT_EQ(op->GetUnhonouredOptions().Size(), 3);
  // The second offset counts against the normal, so -0.5 lands on the same plane as the first 0.5.
  // The thickness 0.5 + (-0.5) is zero and the run is refused.
  std::unique_ptr<ZOVThickPlus> flat(ZOVCreateThickPlus(f, &td, square, 0.5, -0.5));
  EXPECT_EQ(RunErrorName(flat.get()), "TopOpInPrismThinThickness_ERR_7012");
}

TEST(RelimitBody, TheSkinInsideOrOutsideASolid) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, -5, 4, 5, 5);
  ZOVTopData td(nullptr, nullptr);
  // The box goes from z = -5 to 5, so the skin at z = 0 passes through its inside and not along a
  // face. The last argument chooses the part kept: 1 gives the 4 x 5 = 20 inside, 0 the remaining
  // 100 - 20 = 80.
  ZOVBody* inside = ZOVTopBooleanOperator::RelimitBody(f, &td, box, Square(f), 1);
  ASSERT_NE(inside, nullptr);
  EXPECT_NEAR(Area(inside), 20.0, 1e-6);
  ZOVBody* outside = ZOVTopBooleanOperator::RelimitBody(f, &td, box, Square(f), 0);
  ASSERT_NE(outside, nullptr);
  EXPECT_NEAR(Area(outside), 80.0, 1e-6);
}

TEST(TransfoManager, ImagesOfPointsSurfacesAndBodies) {
  Factory f;
  ZOVPoint* p = f->CreateCartesianPoint(1, 2, 3);
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVBody* box = Box(f, 0, 0, 0, 1, 2, 3);
  ZOVTopData td(nullptr, nullptr);
  std::unique_ptr<ZOVTransfoManager> op(ZOVCreateTransfoManager(f, &td, ZOVMathTransformation::Translation(ZOVMathVector(0, 0, 5)), 50));
  op->Add(p);
  op->Add(plane);
  op->Add(box);
  // A null entry must neither stop the run nor disturb the images of the others.
  op->Add(nullptr);
  op->Run();
  ZOVPoint* pi = dynamic_cast<ZOVPoint*>(op->ReadImage(p));
  ASSERT_NE(pi, nullptr);
  EXPECT_NEAR(pi->GetMathPoint().DistanceTo(ZOVMathPoint(1, 2, 8)), 0.0, 1e-9);
  ZOVPlane* pli = dynamic_cast<ZOVPlane*>(op->ReadImage(plane));
  ASSERT_NE(pli, nullptr);
  EXPECT_NEAR(pli->GetOrigin().GetZ(), 5.0, 1e-9);
  ZOVBody* bi = dynamic_cast<ZOVBody*>(op->ReadImage(box));
  ASSERT_NE(bi, nullptr);
  EXPECT_NEAR(Volume(bi), 6.0, 1e-9);
  EXPECT_NEAR(BoxOf(bi).GetLow().GetZ(), 5.0, 1e-9);
  ZOVGeometry* none = nullptr;
  // Geometry that was never added has no image, and the two-argument form says so with its return
  // code.
  EXPECT_EQ(op->ReadImage(f->CreateCartesianPoint(0, 0, 0), none), E_FAIL);
}

TEST(CurveToCanonic, OnlyTrueCirclesAreKnown) {
  Factory f;
  ZOVMathAxis axis(ZOVMathPoint(1, 1, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVCircle* circle = f->CreateCircle(axis, 2.5, 0.0, kPi);
  std::unique_ptr<ZOVCurveToCanonic> op(ZOVCreateCurveToCanonic(f, nullptr, circle, ZOVCrvLimits(0.0, kPi)));
  op->Run();
  ZOVCrvLimits lim;
  // GetResult also fills in the limits, which must still describe the half circle from 0 to pi.
  ZOVCircle* c = dynamic_cast<ZOVCircle*>(op->GetResult(lim));
  ASSERT_NE(c, nullptr);
  EXPECT_NEAR(c->GetRadius(), 2.5, 1e-12);
  EXPECT_NEAR(c->GetCenter().DistanceTo(ZOVMathPoint(1, 1, 0)), 0.0, 1e-12);
  EXPECT_NEAR(lim.GetEnd(), kPi, 1e-12);
  EXPECT_EQ(op->GetUnhonouredOptions().Size(), 0);
  ZOVLine* line = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(1, 0, 0));
  std::unique_ptr<ZOVCurveToCanonic> other(ZOVCreateCurveToCanonic(f, nullptr, line, ZOVCrvLimits(0.0, 1.0)));
  other->Run();
  // A line is not recognised: the run ends normally with a null result, and the reason shows as
  // one unhonoured option where the circle had none.
  EXPECT_EQ(other->GetResult(lim), nullptr);
  EXPECT_EQ(other->GetUnhonouredOptions().Size(), 1);
}
