// Where a radius position lies on an edge fillet's input (a point on an edge by its version, other
// positions on the propagated edges), the meeting edges that cannot be put in one chain, and the
// intersection edge a template copy of the fillet takes along.
#include <memory>
#include <cmath>
#include <vector>

#include "FilletFixture.h"
#include "ZOVEnvironment.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIUdfExternalView.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVPrtErrors.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVMfAlgoConfigServices.h"

using filletfix::A;

namespace {

class FilletLocate : public filletfix::FilletPart {
 protected:
  struct Located {
    ZOVEdge_var edge;
    ZOVPointOnCurve_var point;
    ZOVCurve_var curve;
    std::string key;
  };
  static Located Locate(const ZOVISpecObject_var& iFillet, ZOVBaseUnknown* iPosition, const ZOVISpecObject_var& iElement) {
    Located out;
    ZOVTry {
      out.edge = ZOVIPrtEdgeFillet_var(iFillet.get())
                     ->LocatePointOnEdge(ZOVBaseUnknown_var(iPosition), iElement, out.point, out.curve);
    }
    ZOVCatch(ZOVError, e) {
      out.key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    return out;
  }
  // The edge a reference designates and its orientation in its first face.
  static ZOVEdge_var EdgeOf(const ZOVISpecObject_var& iReference, int& oOrientation) {
    ZOVListPtrZOVEdge edges;
    ZOVRawCollint orientations;
    ZOVIMfRedge_var(iReference.get())->GetEdges(ZOVISpecObject_var(), edges, &orientations);
    ZOVEdge_var edge = edges.Size() ? edges[1] : nullptr;
    oOrientation = orientations.Size() ? orientations[1] : 0;
    for (ZOVEdge* e : edges) e->Release();
    return edge;
  }
  static ZOVMathPoint AtRatio(const ZOVEdge_var& iEdge, double iRatio) {
    ZOVCrvParam start, end, at;
    iEdge->GetVerticesParams(start, end);
    at.SetParam(iRatio, start, end);
    return iEdge->EvalPoint(at);
  }
};

// A point on an edge made now gives its own edge, curve and point; an older one counts its ratio
// along the edge as it runs in its first face, so against that face the quarter is three quarters.
TEST_F(FilletLocate, APointOnAnEdgeIsReadByItsVersion) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var top = Select(cube, {{5, 0, 10}, {10, 5, 10}, {5, 10, 10}, {0, 5, 10}, {5, 0, 0},
                                                   {10, 5, 0}, {0, 0, 5}, {10, 10, 5}});
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  int seen[2] = {0, 0};
  for (int i = 1; i <= top.Size(); ++i) {
    int orientation = 0;
    ZOVEdge_var edge = EdgeOf(top[i], orientation);
    ASSERT_TRUE(edge != NULL_var);
    ++seen[orientation < 0 ? 0 : 1];
    SCOPED_TRACE(orientation);
    ZOVISpecObject_var point = ZOVMfCreatePointOnEdge(top[i], 0.25);
    double version = -1.0;
    ASSERT_EQ(S_OK, ZOVIMfPointOnEdge_var(point.get())->GetVersion(version));
    EXPECT_EQ(MFBRepVersion_Dun3, version);
    Located now = Locate(fillet, point.get(), ZOVISpecObject_var());
    ASSERT_EQ("", now.key);
    ASSERT_TRUE(now.edge != NULL_var && now.point != NULL_var && now.curve != NULL_var);
    EXPECT_TRUE(now.edge->IsSameCell(edge.get()));
    EXPECT_TRUE(now.point->GetCurve() == now.curve.get());
    EXPECT_NEAR(0.0, now.point->GetMathPoint().DistanceTo(AtRatio(edge, 0.25)), 1e-9);
    EXPECT_NEAR(0.0, now.curve->EvalPoint(now.point->GetParam()).DistanceTo(now.point->GetMathPoint()), 1e-9);
    ZOVGeoFactory* factory = now.edge->GetFactory();
    EXPECT_EQ(S_OK, factory->Remove(now.point.get()));

    ASSERT_EQ(S_OK, ZOVIMfPointOnEdge_var(point.get())->SetVersion(0.0));
    Located old = Locate(fillet, point.get(), ZOVISpecObject_var());
    ASSERT_TRUE(old.edge != NULL_var && old.point != NULL_var);
    EXPECT_TRUE(old.edge->IsSameCell(edge.get()));
    EXPECT_NEAR(0.0, old.point->GetMathPoint().DistanceTo(AtRatio(edge, orientation < 0 ? 0.75 : 0.25)), 1e-9);
    EXPECT_EQ(S_OK, factory->Remove(old.point.get()));
  }
  // Edges of the cube run along their first face or against it.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

// The build places a radius point on an edge where its version says: an older point counted along
// the edge as it runs in its first face. The law runs 1 to 3 up to the point, then stays at 3.
TEST_F(FilletLocate, TheBuildPlacesAPointOnAnEdgeByItsVersion) {
  for (double version : {MFBRepVersion_Dun3, 0.0}) {
    SCOPED_TRACE(version);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.LinearFillet(cube, 1.0, 3.0);
    ZOVISpecObject_var edgeRef = s.Select(cube, {{10, 5, 10}})[1];
    int orientation = 0;
    ZOVEdge_var edge = EdgeOf(edgeRef, orientation);
    ZOVISpecObject_var point = ZOVMfCreatePointOnEdge(edgeRef, 0.25);
    ASSERT_EQ(S_OK, ZOVIMfPointOnEdge_var(point.get())->SetVersion(version));
    ZOVISpecObject_var none;
    s.Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(point.get()), 3.0, none);
    const double ratio = version < MFBRepVersion_Dun3 && orientation < 0 ? 0.75 : 0.25;
    const double d = AtRatio(edge, ratio).DistanceTo(ZOVMathPoint(10, 0, 10));
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(1000 - (1 - filletfix::kPi / 4) * (d * (1 + 3 + 9) / 3.0 + (10 - d) * 9), padfix::Volume(body), 0.05);
  }
}

// Another position is placed on the edges its element propagates to: a vertex at the end of the
// tangent chain, a point of space (or the vertex of a point feature) at its foot on the chain (a foot
// just beyond the chain's end, within the tolerance, at that end), a plane where it crosses it; a
// point off the chain is on no edge, nor is a plane crossing the edge's line only past its end.
TEST_F(FilletLocate, OtherPositionsAreFoundOnThePropagatedEdges) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{5, 0, 10}});
  ZOVISpecObject_var fillet = Fillet(edge, 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  int orientation = 0;
  ZOVEdge_var own = EdgeOf(edge[1], orientation);
  ZOVGeoFactory* factory = own->GetFactory();
  ZOVPoint* onIt = factory->CreateCartesianPoint(3, 1, 10);
  ZOVPoint* beyond = factory->CreateCartesianPoint(3, 4, 2);
  ZOVPoint* off = factory->CreateCartesianPoint(15, 5, 10);
  const double tol = factory->GetToleranceForDistances(2);
  ZOVPoint* pastTheEnd = factory->CreateCartesianPoint(10 + tol / 2, 4, 14);
  ZOVPoint* wellPast = factory->CreateCartesianPoint(10 + 3 * tol, 4, 14);
  ZOVPlane* plane = factory->CreatePlane(ZOVMathPoint(7, 0, 0), ZOVMathVector(1, 0, 0));
  ZOVPlane* pastThePlane = factory->CreatePlane(ZOVMathPoint(15, 0, 0), ZOVMathVector(1, 0, 0));
  ZOVBaseUnknown* container = static_cast<ZOVIContainer*>(_part.Container());
  ZOVISpecObject_var datumPoint = ZOVLudDatumElements::CreatePoint(container, factory, ZOVMathPoint(4, 3, 13));
  ASSERT_TRUE(datumPoint != NULL_var);
  ZOVISpecObject_var datumPlane =
      ZOVLudDatumElements::CreatePlane(container, factory, ZOVMathPoint(6, 0, 0), ZOVMathVector(1, 0, 0), 50.0);
  ASSERT_TRUE(datumPlane != NULL_var);
  const struct {
    const char* name;
    ZOVBaseUnknown* position;
    ZOVMathPoint at;
    const char* key;
  } cases[] = {
      {"a vertex", Select(cube, {{10, 0, 10}}, 0)[1].get(), ZOVMathPoint(10, 0, 10), ""},
      {"a point near the edge", onIt, ZOVMathPoint(3, 0, 10), ""},
      {"a point away from it, over it", beyond, ZOVMathPoint(3, 0, 10), ""},
      {"a plane across it", plane, ZOVMathPoint(7, 0, 10), ""},
      {"a plane across the edge's line beyond its end", pastThePlane, ZOVMathPoint(), "PrtFilletInp10"},
      {"a point feature over it, by its vertex", datumPoint.get(), ZOVMathPoint(4, 0, 10), ""},
      {"a datum plane across it", datumPlane.get(), ZOVMathPoint(6, 0, 10), ""},
      {"a point over the end, its foot just beyond it", pastTheEnd, ZOVMathPoint(10, 0, 10), ""},
      {"a point whose foot is well beyond the end", wellPast, ZOVMathPoint(), "PrtFilletInp10"},
      {"a point off the chain", off, ZOVMathPoint(), "PrtFilletInp10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Located found = Locate(fillet, c.position, edge[1]);
    EXPECT_EQ(c.key, found.key);
    if (*c.key) continue;
    ASSERT_TRUE(found.edge != NULL_var && found.point != NULL_var);
    EXPECT_TRUE(found.edge->IsSameCell(own.get()));
    EXPECT_NEAR(0.0, found.point->GetMathPoint().DistanceTo(c.at), 1e-6);
    EXPECT_EQ(S_OK, factory->Remove(found.point.get()));
  }
  // Without element there is no edge to lie on.
  EXPECT_EQ("PrtFilletInp10", Locate(fillet, onIt, ZOVISpecObject_var()).key);
  // A planar face of the part is no plane feature: it is located by the first vertex of its own body,
  // a corner of the face at x = 10 whose foot is the edge's end.
  {
    ZOVISpecObject_var side = Select(cube, {{10, 5, 5}}, 2)[1];
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> own(side->GetImplementationValue("ZOVBody"));
    ASSERT_TRUE(own && own->Size() == 1);
    ZOVBody* sideBody = dynamic_cast<ZOVBody*>((*own)[1].get());
    ZOVVertex* first = sideBody ? dynamic_cast<ZOVVertex*>(sideBody->GetCell(0, 1)) : nullptr;
    ASSERT_TRUE(first);
    EXPECT_NEAR(10, first->GetMathPoint().GetX(), 1e-9);
    Located found = Locate(fillet, side.get(), edge[1]);
    EXPECT_EQ("", found.key);
    ASSERT_TRUE(found.point != NULL_var);
    EXPECT_NEAR(0.0, found.point->GetMathPoint().DistanceTo(ZOVMathPoint(10, 0, 10)), 1e-6);
    factory->Remove(found.point.get());
  }
  for (ZOVGeometry* g : std::initializer_list<ZOVGeometry*>{onIt, beyond, off, pastTheEnd, wellPast, plane, pastThePlane})
    factory->Remove(g);
}

// The fillet's chain locators on a chain of three top edges of the cube (y = 0, x = 10, y = 10): a
// point goes to the nearest edge holding its foot, the first of equals; a plane to its last crossing
// in chain order; an element on no edge of the chain throws, the distance left at -1.
TEST_F(FilletLocate, TheChainLocatorsTakeTheNearestFootAndTheLastCrossing) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  int o = 0;
  ZOVEdge_var front = EdgeOf(Select(cube, {{5, 0, 10}})[1], o);
  ZOVEdge_var side = EdgeOf(Select(cube, {{10, 5, 10}})[1], o);
  ZOVEdge_var back = EdgeOf(Select(cube, {{5, 10, 10}})[1], o);
  ZOVGeoFactory* factory = front->GetFactory();
  ZOVBaseUnknown_var geometry(factory);
  std::vector<ZOVGeometry*> made;
  auto point = [&](double x, double y, double z) {
    made.push_back(factory->CreateCartesianPoint(x, y, z));
    return ZOVBaseUnknown_var(made.back());
  };
  made.push_back(factory->CreatePlane(ZOVMathPoint(5, 0, 0), ZOVMathVector(1, 0, 0)));
  ZOVBaseUnknown_var across(made.back());
  enum Road { kPoint, kPlane, kLimit };
  const struct {
    const char* name;
    Road road;
    ZOVBaseUnknown_var element;
    std::vector<ZOVEdge*> chain;
    ZOVEdge* edge;
    ZOVMathPoint at;
    double distance;
    const char* key;
  } cases[] = {
      {"a shared vertex: the first edge", kPoint, point(10, 0, 10), {front, side}, front, ZOVMathPoint(10, 0, 10), 0, ""},
      {"a shared vertex, the other order", kPoint, point(10, 0, 10), {side, front}, side, ZOVMathPoint(10, 0, 10), 0, ""},
      {"a strictly nearer later edge", kPoint, point(9.5, 3, 10), {front, side}, side, ZOVMathPoint(10, 3, 10), 0.5, ""},
      {"the nearest through the limit road", kLimit, point(9.5, 3, 10), {front, side, back}, side,
       ZOVMathPoint(10, 3, 10), 0.5, ""},
      {"a plane crossing twice: the last", kPlane, across, {front, side, back}, back, ZOVMathPoint(5, 10, 10), 0, ""},
      {"a plane crossing twice, the other order", kPlane, across, {back, side, front}, front, ZOVMathPoint(5, 0, 10), 0,
       ""},
      {"a plane through the limit road", kLimit, across, {front, back}, back, ZOVMathPoint(5, 10, 10), 0, ""},
      {"a point whose feet are beyond every edge", kPoint, point(30, 30, 10), {front, side, back}, nullptr,
       ZOVMathPoint(), -1, "PrtFilletInp10"},
      {"a point and no edge", kPoint, point(5, 0, 10), {}, nullptr, ZOVMathPoint(), -1, "PrtFilletInp10"},
      {"a plane and no edge", kPlane, across, {}, nullptr, ZOVMathPoint(), -1, "PrtFilletInp10"},
      {"a plane missing the chain", kPlane, across, {side}, nullptr, ZOVMathPoint(), -1, "PrtFilletInp10"},
      {"no element on the limit road: nothing done", kLimit, ZOVBaseUnknown_var(), {front}, nullptr, ZOVMathPoint(), 7,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListPtrZOVEdge chain;
    for (ZOVEdge* e : c.chain) chain.Append(e);
    ZOVCurve_var curve;
    ZOVPointOnCurve_var at;
    ZOVEdge_var edge;
    double distance = 7;
    std::string key;
    ZOVTry {
      if (c.road == kPoint) ext->LocatePointOnEdges(geometry, c.element, chain, curve, at, edge, distance);
      else if (c.road == kPlane) ext->LocatePlaneOnEdges(geometry, c.element, chain, curve, at, edge, distance);
      else ext->LocateLimitOnEdges(geometry, c.element, chain, curve, at, edge, distance);
    }
    ZOVCatch(ZOVError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    EXPECT_EQ(c.key, key);
    EXPECT_NEAR(c.distance, distance, 1e-6);
    if (!c.edge) {
      EXPECT_TRUE(edge == NULL_var && at == NULL_var);
      continue;
    }
    ASSERT_TRUE(edge != NULL_var && at != NULL_var && curve != NULL_var);
    EXPECT_TRUE(edge->IsSameCell(c.edge));
    EXPECT_TRUE(curve.get() == c.edge->GetCurve());
    EXPECT_NEAR(0.0, at->GetMathPoint().DistanceTo(c.at), 1e-6);
    factory->Remove(at.get());
  }
  for (ZOVGeometry* g : made) factory->Remove(g);
}

// A datum plane is located where it crosses the chain, as a plane, from the fillet's level 9 on (its
// face read through its geometry access); below, it is no plane and the first vertex of its body is
// located at its foot. The plane, at a slant, crosses the edge y = 0, z = 10 at x = 6, away from the
// foot of any of its corners.
TEST_F(FilletLocate, ADatumPlaneIsLocatedAsAPlaneFromLevelNine) {
  const int current = ZOVSoftwareConfiguration::GetCurrentLevel(ModifFillet1);
  for (int level : {8, 9, 1000}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{5, 0, 10}});
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, level);
    ZOVISpecObject_var fillet = s.Fillet(edge, 2.0);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, current);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ASSERT_EQ(level, ZOVMfAlgoConfigServices::GetLevel(fillet.get(), ModifFillet1));
    ZOVGeoFactory* factory = s._part.Factory();
    ZOVISpecObject_var datum = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(s._part.Container()),
                                                                factory, ZOVMathPoint(6, 0, 10), ZOVMathVector(1, 1, 0), 2.0);
    ASSERT_TRUE(datum != NULL_var);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(datum->GetImplementationValue("ZOVBody"));
    ASSERT_TRUE(bodies && bodies->Size());
    const ZOVMathPoint corner = static_cast<ZOVVertex*>(static_cast<ZOVBody*>((*bodies)[1].get())->GetCell(0, 1))->GetMathPoint();
    ASSERT_GT(std::fabs(corner.GetX() - 6), 1.0);
    const ZOVMathPoint expected = level >= 9 ? ZOVMathPoint(6, 0, 10) : ZOVMathPoint(corner.GetX(), 0, 10);
    Located found = Locate(fillet, datum.get(), edge[1]);
    EXPECT_EQ("", found.key);
    ASSERT_TRUE(found.edge != NULL_var && found.point != NULL_var);
    EXPECT_NEAR(0.0, found.point->GetMathPoint().DistanceTo(expected), 1e-6);
    factory->Remove(found.point.get());
  }
}

// A radius point given as a vertex is placed where it lies on the edges of the ribbon's edge reference:
// at the end of the edge for a vertex of it, and at its foot on the edge for a vertex away from it.
TEST_F(FilletLocate, ARadiusVertexIsLocatedOnTheRibbonsEdges) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{5, 0, 10}});
  ZOVISpecObject_var fillet = Fillet(edge, 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  int orientation = 0;
  ZOVEdge_var own = EdgeOf(edge[1], orientation);
  const struct {
    const char* name;
    padfix::P vertex;
    ZOVMathPoint at;
  } cases[] = {
      {"the edge's far end", {10, 0, 10}, ZOVMathPoint(10, 0, 10)},
      {"the edge's near end", {0, 0, 10}, ZOVMathPoint(0, 0, 10)},
      {"a vertex away, its foot at the end", {10, 10, 0}, ZOVMathPoint(10, 0, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var vertex = Select(cube, {c.vertex}, 0)[1];
    ZOVPointOnCurve_var point;
    ZOVCurve_var curve;
    ZOVEdge_var found;
    std::string key;
    ZOVTry { found = ZOVIEdgeFillet_var(fillet.get())->LocateRadiusPoint(vertex, edge[1], point, curve); }
    ZOVCatch(ZOVError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    EXPECT_EQ("", key);
    ASSERT_TRUE(found != NULL_var && point != NULL_var && curve != NULL_var);
    EXPECT_TRUE(found->IsSameCell(own.get()));
    EXPECT_NEAR(0.0, point->GetMathPoint().DistanceTo(c.at), 1e-6);
    EXPECT_EQ(S_OK, own->GetFactory()->Remove(point.get()));
  }
}

// Two bosses touching at a corner on a base: their meeting edges are one connected run, but four of
// them meet at the corner, so they cannot be sorted into one chain on the base's faces under the
// propagations that follow one meeting line.
TEST_F(FilletLocate, MeetingEdgesBranchingAtACornerDoNotSortIntoOneChain) {
  ZOVISpecObject_var base = Box(0, 0, 20, 20, 5);
  ZOVISpecObject_var left = _part.Pad(_part.RectangleSketch(2, 2, 10, 10, 5), 5);
  ZOVISpecObject_var right = _part.Pad(_part.RectangleSketch(10, 10, 18, 18, 5), 5);
  ASSERT_EQ("", padfix::UpdateFailure(right).key);
  ZOVListValZOVISpecObject_var first, second, objects;
  first.Append(base);
  second.Append(left);
  second.Append(right);
  objects.Append(CreateIntersectionEdge(first, second));
  ZOVISpecObject_var fillet = Fillet(objects, 1.0, 2);
  padfix::Failure made = padfix::UpdateFailure(fillet);
  // Under the intersection propagation no sort is asked for: the modeller is handed the run.
  EXPECT_NE("PrtFilletInp45", made.key);
  for (int propagation : {4, 7}) {
    SCOPED_TRACE(propagation);
    EXPECT_EQ(S_OK, Edit(fillet)->SetPropagation(propagation));
    EXPECT_EQ("PrtFilletInp45", padfix::UpdateFailure(fillet).key);
  }
}

// A template copy of a fillet on one intersection edge resolved in mode 2 or 10 duplicates that
// edge too (the list made when there is none); other modes, two edges or "Fillet_CCV_Murnfax_No"
// leave the list as it was.
TEST_F(FilletLocate, ATemplateCopyTakesTheIntersectionEdgeAlongInModes2And10) {
  ZOVISpecObject_var base = Box(0, 0, 20, 20, 5);
  ZOVISpecObject_var boss = _part.Pad(_part.RectangleSketch(0, 0, 10, 20, 5), 10);
  ASSERT_EQ("", padfix::UpdateFailure(boss).key);
  ZOVListValZOVISpecObject_var first, second, objects;
  first.Append(base);
  second.Append(boss);
  objects.Append(CreateIntersectionEdge(first, second));
  ZOVIMfIntersectionEdge_var intersection(objects[1].get());
  ASSERT_TRUE(intersection != NULL_var);
  ZOVISpecObject_var fillet = Fillet(objects, 2.0, 2);
  ZOVISpecObject_var plain = Fillet(Select(boss, {{20, 10, 5}}), 1.0);
  ZOVIUdfExternalView_var view(fillet.get());
  ASSERT_TRUE(view != NULL_var);
  const struct {
    const char* name;
    int mode;
    bool switchedOff, listGiven, added;
  } cases[] = {
      {"mode 2", 2, false, false, true},  {"mode 10", 10, false, true, true}, {"mode 1", 1, false, true, false},
      {"mode 3", 3, false, false, false}, {"mode 2, switched off", 2, true, true, false},
  };
  ZOVListValZOVISpecObject_var components;
  components.Append(fillet);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(S_OK, SetIntersectionResolveMode(intersection, c.mode));
    if (c.switchedOff) ZOVSetEnvOverride("Fillet_CCV_Murnfax_No", "");
    std::unique_ptr<ZOVListValZOVISpecObject_var> duplicated(c.listGiven ? new ZOVListValZOVISpecObject_var : nullptr);
    if (duplicated) duplicated->Append(base);
    ZOVListValZOVISpecObject_var* list = duplicated.release();
    ZOVListValZOVISpecObject_var *parents = nullptr, *others = nullptr;
    EXPECT_EQ(S_OK, view->GetDuplicateComponentsAndExtParent(components, list, parents, 0, 0, others));
    ZOVClearEnvOverrides();
    duplicated.reset(list);
    const int before = c.listGiven ? 1 : 0;
    if (c.added) {
      ASSERT_TRUE(duplicated != nullptr);
      ASSERT_EQ(before + 1, duplicated->Size());
      EXPECT_TRUE((*duplicated)[before + 1] == objects[1]);
    } else {
      EXPECT_EQ(before, duplicated ? duplicated->Size() : 0);
    }
    EXPECT_TRUE(parents == nullptr && others == nullptr);
  }
  // A fillet on a plain edge, and one on two edges, add nothing.
  ASSERT_EQ(S_OK, SetIntersectionResolveMode(intersection, 2));
  ASSERT_EQ(S_OK, Edit(fillet)->AddObjectsToFillet(Select(boss, {{20, 10, 5}})));
  for (const ZOVISpecObject_var& f : {fillet, plain}) {
    ZOVListValZOVISpecObject_var *list = nullptr, *parents = nullptr, *others = nullptr;
    EXPECT_EQ(S_OK, ZOVIUdfExternalView_var(f.get())->GetDuplicateComponentsAndExtParent(components, list, parents, 0, 0, others));
    EXPECT_TRUE(list == nullptr);
  }
}

// Everything else a template copy asks of a fillet is the host adapter's answer: no further
// feature, parent attribute, specific input or substitute; any kind of component and output, not
// shared, under any destination.
TEST_F(FilletLocate, ATemplateCopyGetsTheAdapterAnswersForTheOtherQuestions) {
  ZOVISpecObject_var base = Box(0, 0, 20, 20, 5);
  ZOVISpecObject_var fillet = Fillet(Select(base, {{10, 0, 5}}), 1.0);
  ZOVIUdfExternalView_var view(fillet.get());
  ASSERT_TRUE(view != NULL_var);
  ZOVListValZOVISpecObject_var components;
  components.Append(fillet);
  ZOVListValZOVISpecObject_var* added = nullptr;
  EXPECT_EQ(S_OK, view->AddNecessaryFeatures(components, added));
  EXPECT_TRUE(added == nullptr);
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form);
    ZOVListValZOVISpecObject_var* computed = nullptr;
    EXPECT_EQ(S_OK, form ? view->ComputeNecessaryFeatures(components, computed, 1)
                         : view->ComputeNecessaryFeatures(components, computed));
    std::unique_ptr<ZOVListValZOVISpecObject_var> owned(computed);
    ASSERT_TRUE(owned != nullptr);
    EXPECT_EQ(0, owned->Size());
  }
  ZOVListValZOVUnicodeString parents, external;
  EXPECT_EQ(S_OK, view->GetParentsAttributes(parents));
  EXPECT_EQ(S_OK, view->GetExternalParentsAttributes(external));
  EXPECT_EQ(0, parents.Size());
  EXPECT_EQ(0, external.Size());
  ZOVListValZOVISpecObject_var* inputs = nullptr;
  EXPECT_EQ(S_OK, view->GetSpecificInputs(inputs));
  EXPECT_TRUE(inputs == nullptr);
  EXPECT_EQ(S_OK, view->RestoreOnInstanciation(fillet));
  const int kinds[] = {view->CanBeComponent(), view->CanBeRootComponent(), view->CanBeMainOutput(),
                       view->CanBeSecondaryOutput(), view->CanBeShared()};
  EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 0}), std::vector<int>(std::begin(kinds), std::end(kinds)));
  ZOVISpecObject_var substitute = base;
  EXPECT_EQ(S_OK, view->GetSubstituteFeature(substitute));
  EXPECT_TRUE(substitute == NULL_var);
  EXPECT_EQ(1, view->IsDestValid(base));
}

// The external parents are the parent attributes the view does not exclude, in their order.
TEST(UdfExternalViewAdapter, ExternalParentsLeaveOutTheExcludedAttributes) {
  struct View : ZOVMmrUdfExternalViewAdapter {
    HRESULT GetParentsAttributes(ZOVListValZOVUnicodeString& ioNames) override {
      for (const char* n : {"Support", "Limit", "Axis"}) ioNames.Append(n);
      return S_OK;
    }
    int ExcludeThisAttributeFromExternalParentsAttributs(const ZOVUnicodeString& iName) override {
      return iName.Compare("Limit") == 2 ? 1 : 0;
    }
  };
  ZOVVar<View> view;
  view.Attach(new View);
  ZOVListValZOVUnicodeString external;
  external.Append("Kept");
  ASSERT_EQ(S_OK, ZOVIUdfExternalView_var(view.get())->GetExternalParentsAttributes(external));
  ASSERT_EQ(3, external.Size());
  EXPECT_EQ(2, external[2].Compare("Support"));
  EXPECT_EQ(2, external[3].Compare("Axis"));
}

}  // namespace
