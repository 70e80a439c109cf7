// The sketch's plane element, support and positioning, its children, topological analysis,
// restricted services, projections of 3D elements, constraints and 2D profiles.
#include <memory>

#include "SketchTestTools.h"
#include "ZOVI2DAxis.h"
#include "ZOVI2DConstraint.h"
#include "ZOVI2DGeomReport.h"
#include "ZOVI2DProfile.h"
#include "ZOVI2DProperties.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfGeom.h"
#include "ZOVISketchPositioning.h"
#include "ZOVISketchProperties.h"
#include "ZOVSkmRestrictedServices.h"
#include "ZOVSkmTopologicalAnalysis.h"

using namespace sketchtest;

namespace {

// Checks what a sketch offers around its result body: its plane element, support and positioning,
// child lists, topological analysis, flags, projections, constraints, profiles, and the way back
// from a cell to its element. The tests change a sketch through one interface and often read the
// effect through another, for example setting the positioning on the 2D axis and reading it from
// the sketch. Changes to an axis, a support or a projected point reach dependent geometry with an
// update, so those tests call Result before they look at it. Refused calls are checked as well, by
// their return code or by a null element.
class SketchServices : public SketchFixture {
 protected:
  // The plane that the sketch's plane element gives as its geometry.
  static ZOVPlane* PlaneOfElement(const ZOVISpecObject_var& iElement) {
    // The list is freed on return while the plane is handed out, so the plane must be held
    // elsewhere; the test below finds it in the factory.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> planes(iElement->GetImplementationValue("ZOVPlane"));
    return planes && planes->Size() ? dynamic_cast<ZOVPlane*>((*planes)[1].get()) : nullptr;
  }
};

TEST_F(SketchServices, ThePlaneElementFollowsTheAxis) {
  // Neither unit nor perpendicular on purpose: H (0, 2, 0) is scaled to (0, 1, 0), and V (0, 1, 1)
  // loses its part along H and becomes (0, 0, 1).
  ZOVISketch_var s = NewSketch(ZOVMathPoint(1, 2, 3), ZOVMathVector(0, 2, 0), ZOVMathVector(0, 1, 1));
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  ASSERT_EQ(S_OK, s->GetAbsoluteAxis(o, h, v));
  EXPECT_NEAR(0, (h - ZOVMathVector(0, 1, 0)).Norm(), 1e-12);
  EXPECT_NEAR(0, (v - ZOVMathVector(0, 0, 1)).Norm(), 1e-12);  // made orthogonal to H
  ZOVISpecObject_var element;
  ASSERT_EQ(S_OK, s->GetPlaneElement(element));
  ZOVPlane* plane = PlaneOfElement(element);
  ASSERT_NE(nullptr, plane);
  EXPECT_EQ(1, _factory->Contains(plane));
  EXPECT_NEAR(0, plane->GetOrigin().DistanceTo(ZOVMathPoint(1, 2, 3)), 1e-12);
  // The normal is H x V, here (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
  EXPECT_NEAR(1, plane->GetNormal() * ZOVMathVector(1, 0, 0), 1e-12);
  // Its geometry, as a mechanical element gives it.
  ZOVIMfGeom_var geom(element.get());
  ASSERT_TRUE(geom != NULL_var);
  EXPECT_EQ(plane, dynamic_cast<ZOVPlane*>(geom->GetBodyResult().get()));
  // The same plane while the axis stays; a new one when it moves.
  ZOVISpecObject_var again;
  s->GetPlaneElement(again);
  EXPECT_TRUE(again == element);
  EXPECT_EQ(plane, PlaneOfElement(again));
  ASSERT_EQ(S_OK, s->SetAbsoluteAxis(ZOVMathPoint(0, 0, 9), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)));
  // The element stays but its plane is replaced, so code that holds the plane must fetch it again
  // after an axis change.
  ZOVPlane* moved = PlaneOfElement(element);
  ASSERT_NE(nullptr, moved);
  EXPECT_NE(plane, moved);
  EXPECT_NEAR(9, moved->GetOrigin().GetZ(), 1e-12);
  // Moving the axis also makes the sketch itself out of date.
  EXPECT_EQ(0, ZOVISpecObject_var(s.get())->IsUpToDate(NULL_var));
}

TEST_F(SketchServices, PlanarSupportOrientationAndPositioning) {
  ZOVISketch_var floor = NewSketch(ZOVMathPoint(0, 0, 5));
  ZOVISpecObject_var floorPlane;
  floor->GetPlaneElement(floorPlane);
  // H x V = (1, 0, 0) x (0, -1, 0) = (0, 0, -1), so this sketch looks down while the floor looks
  // up.
  ZOVISketch_var s = NewSketch(ZOVMathPoint(1, 1, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, -1, 0));
  ZOVISketchPositioning_var pos(s.get());
  int type = 0;
  ASSERT_EQ(S_OK, pos->GetPositioningType(type));
  EXPECT_EQ(ZOVSkmAbsoluteAxis, type);
  int orientation = 0;
  // Without a support there is nothing to compare the normal with, so the question fails instead
  // of giving a default.
  EXPECT_EQ(E_FAIL, ZOVSkmRestrictedServices::GetSupportOrientation(s, orientation));

  // Mode 0 keeps the axis; the sketch faces away from the floor's normal.
  ASSERT_EQ(S_OK, s->SetPlanarSupport(floorPlane, 0, -1));
  ZOVISpecObject_var support;
  s->GetSupport(support);
  EXPECT_TRUE(support == floorPlane);
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetSupportOrientation(s, orientation));
  EXPECT_EQ(-1, orientation);
  pos->GetPositioningType(type);
  EXPECT_EQ(ZOVSkmSlidingOnSupport, type);
  // Mode 1 puts the axis on the support's plane; orientation 1 turns the normal to the support's.
  ASSERT_EQ(S_OK, s->SetPlanarSupport(floorPlane, 1, 1));
  ZOVMathPlane p;
  ASSERT_EQ(S_OK, s->GetMathPlane(p));
  // The origin was at z = 0 and the normal at -z; the call has moved the one and turned the other.
  EXPECT_NEAR(5, p.GetOrigin().GetZ(), 1e-12);
  EXPECT_NEAR(1, p.GetNormal().GetZ(), 1e-12);
  ZOVSkmRestrictedServices::GetSupportOrientation(s, orientation);
  EXPECT_EQ(1, orientation);
  // The 2D axis element answers the same positioning.
  ZOVI2DAxis_var axis;
  ASSERT_EQ(S_OK, s->Get2DAxis(axis));
  ZOVISketchPositioning_var axisPos(axis.get());
  ASSERT_TRUE(axisPos != NULL_var);
  ASSERT_EQ(S_OK, axisPos->SetPositioningType(ZOVSkmPositionedOnSupports));
  ZOVListValZOVISpecObject_var refs, back;
  refs.Append(floorPlane);
  // Type and supports are written through the axis element and read back through the sketch's own
  // interface, so both must work on the same data.
  ASSERT_EQ(S_OK, axisPos->SetPositioningSupports(refs));
  pos->GetPositioningSupports(back);
  ASSERT_EQ(1, back.Size());
  EXPECT_TRUE(back[1] == floorPlane);
  EXPECT_EQ(E_INVALIDARG, pos->SetPositioningType(3));
  ZOVMathPoint ao;
  ZOVMathDirection ah, av;
  ASSERT_EQ(S_OK, axis->GetAxisData(ao, ah, av));
  // The axis element sees the move that mode 1 made earlier.
  EXPECT_NEAR(5, ao.GetZ(), 1e-12);
  // A sketch can be the support: its plane counts.
  ASSERT_EQ(S_OK, s->SetPlanarSupport(ZOVISpecObject_var(floor.get()), 0, -1));
  // Mode 0 leaves the axis alone, so the -1 passed in does not come back: both normals now point
  // along +z and the answer is 1.
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetSupportOrientation(s, orientation));
  EXPECT_EQ(1, orientation);
  // No support: removed.
  ASSERT_EQ(S_OK, s->SetPlanarSupport(NULL_var, 0, 0));
  s->GetSupport(support);
  EXPECT_TRUE(support == NULL_var);
  // A support without plane geometry cannot carry the axis.
  ZOVISketch_var bare = NewSketch();
  ZOVISpecObject_var lineElement = Line(bare, 0, 0, 1, 0);
  EXPECT_EQ(E_FAIL, s->SetPlanarSupport(lineElement, 1, 0));
}

// A sketch carried by its support (mode 0) turns with the support's plane: its offset from the
// plane, its side and its directions relative to the plane stay.
TEST_F(SketchServices, ACarriedSketchTurnsWithItsSupportsPlane) {
  // In the last case the floor's normal becomes (0, 0, -1). The carried sketch keeps facing the
  // other way, so its normal is (0, 0, 1), and its origin, 2 along the floor's normal, goes from z
  // = 7 to z = 3.
  const struct {
    const char* name;
    ZOVMathVector floorH, floorV;  // the floor's new axis, through (0, 0, 5)
    ZOVMathVector h, normal;       // the carried sketch's H and normal then
  } cases[] = {
      {"a quarter turn about x", ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)},
      {"a quarter turn about y", ZOVMathVector(0, 0, -1), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, -1), ZOVMathVector(-1, 0, 0)},
      {"turned over about x", ZOVMathVector(1, 0, 0), ZOVMathVector(0, -1, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so the turns do not add up.
    ZOVISketch_var floor = NewSketch(ZOVMathPoint(0, 0, 5));
    ZOVISpecObject_var floorPlane;
    floor->GetPlaneElement(floorPlane);
    // Two above the floor, facing down.
    ZOVISketch_var s = NewSketch(ZOVMathPoint(1, 1, 7), ZOVMathVector(1, 0, 0), ZOVMathVector(0, -1, 0));
    // The support must be set before the floor turns: the offset of 2 and the facing to be kept
    // are those towards the plane as it is now.
    ASSERT_EQ(S_OK, s->SetPlanarSupport(floorPlane, 0, -1));
    ASSERT_EQ(S_OK, floor->SetAbsoluteAxis(ZOVMathPoint(0, 0, 5), c.floorH, c.floorV));
    // Only the floor was changed; the update of the carried sketch comes before its axis is read.
    ASSERT_NE(nullptr, Result(s));
    ZOVMathPoint o;
    ZOVMathDirection h, v;
    ASSERT_EQ(S_OK, s->GetAbsoluteAxis(o, h, v));
    // On these vectors ^ is the cross product and * the dot product.
    const ZOVMathVector floorNormal = c.floorH ^ c.floorV;
    EXPECT_NEAR(2, (o - ZOVMathPoint(0, 0, 5)) * floorNormal, 1e-9);
    EXPECT_NEAR(0, (ZOVMathVector(h) - c.h).Norm(), 1e-9);
    // In C++ ^ binds more loosely than - and *, so the cross product needs its own parentheses
    // here and below.
    EXPECT_NEAR(0, ((ZOVMathVector(h) ^ ZOVMathVector(v)) - c.normal).Norm(), 1e-9);
    EXPECT_NEAR(-1, (ZOVMathVector(h) ^ ZOVMathVector(v)) * floorNormal, 1e-9);
  }
}

// Four points come from three calls: the line's start and end, the circle's centre and the lone
// point. The centre and the lone point both lie at (0, 0) and still remain two elements.
TEST_F(SketchServices, ChildrenAreListedByTypeOrInterfaceName) {
  ZOVISketch_var s = NewSketch();
  ZOVISpecObject_var line = Line(s, 0, 0, 5, 0);
  double c[2] = {0, 0};
  ZOVISpecObject_var circle = Draw(s)->CreateCircle(c, 2);
  ZOVISpecObject_var point = Draw(s)->CreatePoint(c);
  ZOVIDescendants_var children(s.get());
  struct Count {
    const char* filter;
    int n;
  } counts[] = {{"ZOVI2DPoint", 4}, {"2DPoint", 4}, {"ZOVI2DCurve", 2}, {"ZOVI2DLine", 1},
                {"ZOVI2DCircle", 1}, {"2DCurve", 2},  {"", 6},           {"ZOVI2DConstraint", 0}};
  for (const Count& k : counts) {
    // A new list for each filter, so one count cannot carry over into the next.
    ZOVListValZOVISpecObject_var list;
    children->GetDirectChildren(k.filter, list);
    EXPECT_EQ(k.n, list.Size()) << k.filter;
  }
  ZOVListValZOVISpecObject_var points;
  children->GetDirectChildren("ZOVI2DPoint", points);
  EXPECT_TRUE(points[4] == point);
  EXPECT_EQ(6, children->GetPosition(point));
  // A curve's points are listed before the curve: start, end, line, then centre, circle, and last
  // the lone point at 6.
  EXPECT_TRUE(children->GetChildAt(3) == line);
  // Every element knows its sketch.
  ZOVISketch_var back;
  ASSERT_EQ(S_OK, ZOVI2DWFGeometry_var(circle.get())->GetSketch(back));
  EXPECT_TRUE(back == s);
  EXPECT_EQ(ZOVSkmCircleType, ZOVI2DWFGeometry_var(circle.get())->GetGeometricType());
}

TEST_F(SketchServices, TopologicalAnalysisGroupsLikeTheResult) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 10);
  double c[2] = {5, 5}, p[2] = {30, 30};
  ZOVISpecObject_var circle = Draw(s)->CreateCircle(c, 2);
  ZOVISpecObject_var point = Draw(s)->CreatePoint(p);
  ZOVISpecObject_var construction = Line(s, 20, 0, 25, 0);
  ZOVI2DProperties_var(construction.get())->SetMode(ZOVSkmConstruction);

  ZOVSkmTopologicalAnalysis analysis(s, 1, 0);
  ASSERT_EQ(S_OK, analysis.GetStatus());
  // Rectangle, circle and lone point; the construction line is left out here.
  ASSERT_EQ(3, analysis.GetNbDomains());
  ZOVRawCollint rect, circ, pt;
  ASSERT_EQ(S_OK, analysis.GetDomainElements(1, rect));
  EXPECT_EQ(4, rect.Size());
  EXPECT_EQ(1, analysis.IsDomainClosed(1));
  ASSERT_EQ(S_OK, analysis.GetDomainElements(2, circ));
  ASSERT_EQ(1, circ.Size());
  ZOVListValZOVI2DWFGeometry_var geometry;
  // Domains hold integer ids that belong to this analysis; the sketch's elements are reached
  // through this call.
  ASSERT_EQ(S_OK, analysis.GetElementGeometry(circ[1], geometry));
  ASSERT_EQ(1, geometry.Size());
  EXPECT_TRUE(geometry[1] == circle);
  analysis.GetDomainElements(3, pt);
  EXPECT_EQ(1, analysis.IsPointDomain(3));
  // Emptied so that geometry[1] below is the point and not the circle left from the call before.
  geometry.RemoveAll();
  analysis.GetElementGeometry(pt[1], geometry);
  EXPECT_TRUE(geometry[1] == point);
  // Domain numbers run from 1 to 3 and element ids start above 0; values outside are refused with
  // a code.
  EXPECT_EQ(E_INVALIDARG, analysis.GetDomainElements(4, pt));
  EXPECT_EQ(E_INVALIDARG, analysis.GetElementGeometry(0, geometry));

  // Construction geometry too, curves only.
  ZOVSkmTopologicalAnalysis all(s, 0, 1);
  // Again three, but not the same three: the construction line comes in and the point drops out.
  EXPECT_EQ(3, all.GetNbDomains());
  ZOVSkmTopologicalAnalysis none(ZOVISketch_var(), 1, 0);
  // A constructor has no return code, so the missing sketch shows in GetStatus, and the domain
  // count can still be asked for.
  EXPECT_EQ(E_FAIL, none.GetStatus());
  EXPECT_EQ(0, none.GetNbDomains());
}

TEST_F(SketchServices, RestrictedServicesOnDatumAndFlags) {
  int datum = -1;
  EXPECT_EQ(E_FAIL, ZOVSkmRestrictedServices::IsADatum(ZOVISketch_var(), datum));
  ZOVISketch_var s = NewSketch();
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::IsADatum(s, datum));
  EXPECT_EQ(0, datum);
  ZOVISketchFactory_var f(static_cast<ZOVIContainer*>(_cont));
  // The last argument, 1, makes the sketch a datum; the one from NewSketch answers 0 above.
  ZOVISketch_var d = f->CreateSketch(ZOVMathPoint(), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::IsADatum(d, datum));
  EXPECT_EQ(1, datum);
  // A feature that is no sketch is no sketch to the services.
  ZOVISpecObject_var plane;
  s->GetPlaneElement(plane);
  EXPECT_EQ(E_FAIL, ZOVSkmRestrictedServices::IsADatum(ZOVISketch_var(plane.get()), datum));
  EXPECT_EQ(0, ZOVSkmRestrictedServices::AreCurveOrientationsKept(s));
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::KeepCurveOrientations(s));
  EXPECT_EQ(1, ZOVSkmRestrictedServices::AreCurveOrientationsKept(s));
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::EditedByWorkshopSketcher(s, 1));
  EXPECT_EQ(1, ZOVSkmRestrictedServices::IsEditedByWorkshopSketcher(s));
  ZOVISketchProperties_var props(s.get());
  int value = -1;
  ASSERT_EQ(S_OK, props->GetProperty(2, value));
  // Both flags were set just before, yet this property still reads 0, so they are not stored in
  // it.
  EXPECT_EQ(0, value);
  ASSERT_EQ(S_OK, props->SetProperty(2, 1));
  props->GetProperty(2, value);
  EXPECT_EQ(1, value);
  props->GetProperty(1, value);
  // Setting property 2 has not touched property 1.
  EXPECT_EQ(0, value);
  EXPECT_EQ(E_INVALIDARG, props->SetProperty(0, 1));
}

TEST_F(SketchServices, ProjectionsFollowTheirElement) {
  // A second sketch, on a parallel plane, holds the 3D elements: a point and a line.
  ZOVISketch_var source = NewSketch(ZOVMathPoint(0, 0, 20));
  double p[2] = {3, 4};
  ZOVI2DPoint_var sourcePoint(Draw(source)->CreatePoint(p).get());
  ZOVISpecObject_var sourceLine = Line(source, 10, 0, 10, 6);
  // Holds a single point, so its projection is a single element, which the count of 1 below relies
  // on.
  ZOVISketch_var onlyPoint = NewSketch(ZOVMathPoint(0, 0, 20));
  ZOVI2DPoint_var lonePoint(Draw(onlyPoint)->CreatePoint(p).get());
  // Updated first, so that the sketch has a body when it is projected.
  ASSERT_NE(nullptr, Result(onlyPoint));

  ZOVISketch_var s = NewSketch();
  ZOVListValZOVI2DWFGeometry_var made;
  // Only this projection passes 1 as the seventh argument, and it is the one that
  // UpdateProjections lists at the end; the two made from plain lines pass 0 there.
  ZOVISpecObject_var projected = Draw(s)->CreateProjection(ZOVISpecObject_var(onlyPoint.get()), made, 0, nullptr,
                                                           nullptr, 0, 1, 0);
  ASSERT_TRUE(projected != NULL_var);
  ASSERT_EQ(1, made.Size());
  ZOVI2DPoint_var pp(projected.get());
  ASSERT_TRUE(pp != NULL_var);
  double at[2];
  pp->GetPointData(at);
  // The planes at z = 20 and z = 0 are parallel with the same axes, so (3, 4) keeps its
  // coordinates.
  EXPECT_NEAR(3, at[0], 1e-9);
  EXPECT_NEAR(4, at[1], 1e-9);
  // A geometric line seen along its length projects on a point; across, on a line.
  ZOVLine* vertical = _factory->CreateLine(ZOVMathPoint(7, 8, -5), ZOVMathPoint(7, 8, 5));
  made.RemoveAll();
  // The line is parallel to z, the sketch's normal, so both its ends fall on (7, 8).
  ZOVISpecObject_var foot = Draw(s)->CreateProjection(ZOVBaseUnknown_var(vertical), made, 0, nullptr, nullptr, 0, 0, 0);
  ASSERT_TRUE(ZOVI2DPoint_var(foot.get()) != NULL_var);
  ZOVLine* slanted = _factory->CreateLine(ZOVMathPoint(0, 10, 3), ZOVMathPoint(6, 18, -3));
  made.RemoveAll();
  ZOVI2DLine_var across(Draw(s)->CreateProjection(ZOVBaseUnknown_var(slanted), made, 0, nullptr, nullptr, 0, 0, 0).get());
  ASSERT_TRUE(across != NULL_var);
  // Without z the line goes from (0, 10) to (6, 18), a step of (6, 8) with length 10; in space it
  // is about 11.66 long.
  EXPECT_NEAR(10, across->GetLength(), 1e-9);
  // Refused: other kinds, limits, elements without point or line geometry.
  made.RemoveAll();
  // The 1 in third place asks for another kind; the next call passes a limit in fourth place.
  EXPECT_TRUE(Draw(s)->CreateProjection(ZOVBaseUnknown_var(vertical), made, 1, nullptr, nullptr, 0, 0, 0) == NULL_var);
  EXPECT_TRUE(Draw(s)->CreateProjection(ZOVBaseUnknown_var(vertical), made, 0, vertical, nullptr, 0, 0, 0) == NULL_var);
  ZOVISpecObject_var plane;
  s->GetPlaneElement(plane);
  EXPECT_TRUE(Draw(s)->CreateProjection(plane, made, 0, nullptr, nullptr, 0, 1, 0) == NULL_var);
  // Refused calls must also leave the output list as it was.
  EXPECT_EQ(0, made.Size());

  ASSERT_NE(nullptr, Result(s));
  EXPECT_EQ(1, ZOVISpecObject_var(s.get())->IsUpToDate(NULL_var));
  // The point of the other sketch moves: the projection (associative) follows on the next build.
  double to[2] = {-6, 1};
  ASSERT_EQ(S_OK, lonePoint->SetPointData(to));
  // The sketch becomes out of date although the change was made in another sketch.
  EXPECT_EQ(0, ZOVISpecObject_var(s.get())->IsUpToDate(NULL_var));
  // The test does not update the point's own sketch; updating this one has to bring in the moved
  // point.
  ZOVBody* body = Result(s);
  ASSERT_NE(nullptr, body);
  bool found = false;
  // Domains that are no isolated vertex are skipped by the cast. The moved point is expected at z
  // = 0, in this sketch's plane, not at its source's z = 20.
  for (int i = 1; i <= body->GetNbDomains(); ++i)
    if (auto* v = dynamic_cast<ZOVVertexInVolume*>(body->GetDomain(i)))
      if (v->GetVertex()->GetMathPoint().DistanceTo(ZOVMathPoint(-6, 1, 0)) < 1e-9) found = true;
  EXPECT_TRUE(found);
  // The stored coordinates follow once the projections are brought in line.
  ZOVListValZOVI2DWFGeometry_var updated;
  ASSERT_EQ(S_OK, Draw(s)->UpdateProjections(updated, ZOVI2DCurve_var(), ZOVSkmKindAll, 0));
  // Not forced, the list names just the projection whose element has moved.
  ASSERT_EQ(1, updated.Size());
  EXPECT_TRUE(updated[1] == projected);
  pp->GetPointData(at);
  EXPECT_NEAR(-6, at[0], 1e-9);
  double elsewhere[2] = {0, 0};
  EXPECT_EQ(E_FAIL, pp->SetPointData(elsewhere));  // it follows its element
  updated.RemoveAll();
  ASSERT_EQ(S_OK, Draw(s)->UpdateProjections(updated, ZOVI2DCurve_var(), ZOVSkmKindAll, 1));
  EXPECT_EQ(1, updated.Size());  // forced: every associative projection is listed
}

TEST_F(SketchServices, ConstraintsAreRecordedAndProfilesListTheirCurves) {
  ZOVISketch_var s = NewSketch();
  double o[2] = {0, 0};
  ZOVISpecObject_var point = Draw(s)->CreatePoint(o);
  ZOVISpecObject_var line = Line(s, 1, 1, 5, 1);
  ZOVISketch_var other = NewSketch(ZOVMathPoint(0, 0, 1));
  ZOVISpecObject_var reference;
  // The reference is the plane of another sketch: a constraint may tie an element to something
  // outside its own sketch.
  other->GetPlaneElement(reference);
  // The null third element is not recorded, so two constrained elements come back; 3 returns as
  // the type, and 0 and 1 as the options.
  ZOVISpecObject_var c = Draw(s)->CreateConstraint(reference, point, NULL_var, 3, 0, 1);
  ASSERT_TRUE(c != NULL_var);
  ZOVI2DConstraint_var constraint(c.get());
  ASSERT_TRUE(constraint != NULL_var);
  EXPECT_EQ(3, constraint->GetConstraintType());
  int a = -1, b = -1;
  constraint->GetOptions(a, b);
  EXPECT_EQ(0, a);
  EXPECT_EQ(1, b);
  // The constraint is stored without being solved.
  EXPECT_EQ(0, constraint->IsSolved());
  ZOVListValZOVISpecObject_var elements;
  constraint->GetConstrainedElements(elements);
  ASSERT_EQ(2, elements.Size());
  EXPECT_TRUE(elements[1] == reference);
  EXPECT_TRUE(elements[2] == point);
  ZOVIDescendants_var children(s.get());
  ZOVListValZOVISpecObject_var listed;
  children->GetDirectChildren("ZOVI2DConstraint", listed);
  EXPECT_EQ(1, listed.Size());
  // A constraint does not change the result.
  ZOVBody* body = Result(s);
  // The line's wire and the point, which lies at (0, 0), away from the line's start at (1, 1).
  EXPECT_EQ(2, body->GetNbDomains());

  ZOVListValZOVI2DWFGeometry_var curves;
  curves.Append(ZOVI2DWFGeometry_var(line.get()));
  ZOVISpecObject_var profileObject = Draw(s)->CreateProfile(curves);
  ZOVI2DProfile_var profile(profileObject.get());
  ASSERT_TRUE(profile != NULL_var);
  ZOVListValZOVI2DWFGeometry_var back;
  ASSERT_EQ(S_OK, profile->GetElements(back));
  ASSERT_EQ(1, back.Size());
  EXPECT_TRUE(back[1] == line);
  // The list still holds the constraint, which must not count among the profiles.
  listed.RemoveAll();
  children->GetDirectChildren("ZOVI2DProfile", listed);
  EXPECT_EQ(1, listed.Size());
  ZOVListValZOVI2DWFGeometry_var notCurves;
  // A point is 2D geometry too, so the list takes it; CreateProfile is what refuses it, with a
  // null result.
  notCurves.Append(ZOVI2DWFGeometry_var(point.get()));
  EXPECT_TRUE(Draw(s)->CreateProfile(notCurves) == NULL_var);
}

TEST_F(SketchServices, EveryEdgeAndVertexKnowsItsElement) {
  ZOVISketch_var s = NewSketch();
  ZOVISpecObject_var line = Line(s, 0, 0, 10, 0);
  // The elements lie far apart, so nothing merges and the domains are known: line, circle, lone
  // point.
  double c[2] = {30, 0}, p[2] = {50, 50};
  ZOVISpecObject_var circle = Draw(s)->CreateCircle(c, 2);
  ZOVISpecObject_var point = Draw(s)->CreatePoint(p);
  ZOVBody* body = Result(s);
  ASSERT_EQ(3, body->GetNbDomains());
  ZOVISpecObject_var element;
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetElementOfCell(s, WireAt(body, 1)->GetEdge(1), element));
  EXPECT_TRUE(element == line);
  ZOVI2DPoint_var start;
  ZOVI2DCurve_var(line.get())->GetStartPoint(start);
  ZOVEdge* edge = WireAt(body, 1)->GetEdge(1);
  // A line's end vertex leads to the point element there, not to the line.
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetElementOfCell(s, edge->GetVertex(0), element));
  EXPECT_TRUE(element == start);
  ZOVEdge* rim = WireAt(body, 2)->GetEdge(1);
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetElementOfCell(s, rim, element));
  EXPECT_TRUE(element == circle);
  // A full circle has no end points of its own, so the vertex where its edge closes leads to the
  // circle.
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetElementOfCell(s, rim->GetVertex(0), element));
  EXPECT_TRUE(element == circle);
  auto* lone = dynamic_cast<ZOVVertexInVolume*>(body->GetDomain(3));
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetElementOfCell(s, lone->GetVertex(), element));
  EXPECT_TRUE(element == point);
  // A cell of another body, or of a result the sketch no longer has, is none of its own.
  ZOVISketch_var other = NewSketch();
  Line(other, 0, 0, 1, 0);
  ZOVBody* foreign = Result(other);
  EXPECT_EQ(E_FAIL, ZOVSkmRestrictedServices::GetElementOfCell(s, foreign->GetCell(1, 1), element));
  // The variable still held the lone point from the last good call, so this shows that a failed
  // call clears it.
  EXPECT_TRUE(element == NULL_var);
  // Keeps the former body alive past the next update, since one of its cells is read afterwards.
  ZOVBody_var old(body);
  ZOVI2DCircle_var(circle.get())->SetRadius(3);
  // A changed radius gives a new body instead of an edited one. As the old one is still held, its
  // address cannot be reused and the comparison means something.
  ASSERT_NE(old.get(), Result(s));
  EXPECT_EQ(E_FAIL, ZOVSkmRestrictedServices::GetElementOfCell(s, old->GetCell(1, 1), element));
}

TEST_F(SketchServices, RevolutionAxisAndGeometryReports) {
  ZOVISketch_var s = NewSketch();
  ZOVISpecObject_var axis = Line(s, 0, -5, 0, 5);
  ZOVISpecObject_var none;
  EXPECT_EQ(E_FAIL, s->GetAxis(none));
  ASSERT_EQ(S_OK, s->SetAxis(axis));
  ZOVISpecObject_var back;
  ASSERT_EQ(S_OK, s->GetAxis(back));
  EXPECT_TRUE(back == axis);
  ZOVISketch_var other = NewSketch();
  // The line belongs to the first sketch, and a sketch takes an axis only from its own elements.
  EXPECT_EQ(E_INVALIDARG, other->SetAxis(axis));
  double p[2] = {1, 1};
  // The point belongs to the right sketch but has no direction to turn about.
  EXPECT_EQ(E_INVALIDARG, s->SetAxis(Draw(s)->CreatePoint(p)));

  ZOVI2DGeomReport_var report(axis.get());
  ZOVRawCollint ids;
  EXPECT_EQ(0, report->HasReport());
  // With no report set, reading fails instead of succeeding with an empty list.
  EXPECT_EQ(E_FAIL, report->GetReport(ids));
  ZOVRawCollint given;
  given.Append(7);
  given.Append(42);
  ASSERT_EQ(S_OK, report->SetReport(given));
  ASSERT_EQ(S_OK, report->GetReport(ids));
  // The ids come back unchanged and in the order given.
  EXPECT_TRUE(ids == given);
}

}  // namespace
