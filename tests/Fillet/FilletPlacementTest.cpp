// Radius points of a variable edge fillet given as points and planes, geometric or features: each
// placed where it lies on the fillet's edges (a point at its foot, a plane where it crosses them).
#include <memory>
#include <vector>

#include "FilletFixture.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfPointOnEdge.h"

using filletfix::LinearRemoved;

namespace {

class FilletPlacement : public filletfix::FilletPart {
 protected:
  enum Kind { kGeometry, kFeature };
  // A point or plane of the kind, in the fixture's part or the scene's.
  ZOVBaseUnknown_var MakePoint(Kind iKind, const ZOVMathPoint& iAt, filletfix::FilletScene* iScene = nullptr) {
    padfix::PadPart& part = iScene ? iScene->_part : _part;
    if (iKind == kFeature)
      return ZOVBaseUnknown_var(
          ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(part.Container()), part.Factory(), iAt).get());
    ZOVPoint* point = part.Factory()->CreateCartesianPoint(iAt);
    if (!iScene) _made.push_back(point);
    return ZOVBaseUnknown_var(point);
  }
  ZOVBaseUnknown_var MakePlane(Kind iKind, const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal,
                               filletfix::FilletScene* iScene = nullptr) {
    padfix::PadPart& part = iScene ? iScene->_part : _part;
    if (iKind == kFeature)
      return ZOVBaseUnknown_var(
          ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(part.Container()), part.Factory(), iOrigin, iNormal).get());
    ZOVPlane* plane = part.Factory()->CreatePlane(iOrigin, iNormal);
    if (!iScene) _made.push_back(plane);
    return ZOVBaseUnknown_var(plane);
  }
  // The variable fillet of the edge x = 10, z = 10 of the cube with radius 1 at both ends.
  ZOVISpecObject_var EndsFillet(const ZOVISpecObject_var& iCube) { return LinearFillet(iCube, 1.0, 1.0); }
  static int RadiusPointCount(const ZOVISpecObject_var& iFillet) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(iFillet)->GetRadiusPoints());
    return points ? points->Size() : 0;
  }
  static std::string AddKey(const ZOVISpecObject_var& iFillet, const ZOVBaseUnknown_var& iObject, double iValue) {
    ZOVISpecObject_var none;
    std::string key;
    ZOVTry { Edit(iFillet)->AddRadiusPoint(iObject, iValue, none); }
    ZOVCatch(ZOVError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    return key;
  }
  void TearDown() override {
    for (ZOVGeometry* g : _made) _part.Factory()->Remove(g);
  }
  std::vector<ZOVGeometry*> _made;
};

// A point off the edge gives the radius at its foot on the edge, a plane where it crosses the edge:
// the round runs 1 to 3 up to there and back to 1, between the constant rounds of 1 and 3.
TEST_F(FilletPlacement, APointOrAPlaneHoldsTheRadiusWhereItLiesOnTheEdge) {
  const struct {
    const char* name;
    Kind kind;
    bool plane;
    double y;  // where it lies on the edge
  } cases[] = {
      {"a geometric point off the edge", kGeometry, false, 5.0},
      {"a point feature off the edge", kFeature, false, 5.0},
      {"a geometric plane across the edge", kGeometry, true, 3.0},
      {"a plane feature across the edge", kFeature, true, 3.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.LinearFillet(cube, 1.0, 1.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVGeoFactory* factory = s._part.Factory();
    ZOVBaseUnknown_var object;
    ZOVGeometry* made = nullptr;
    if (c.kind == kFeature) {
      auto* container = static_cast<ZOVIContainer*>(s._part.Container());
      object = ZOVBaseUnknown_var(
          (c.plane ? ZOVLudDatumElements::CreatePlane(container, factory, ZOVMathPoint(0, c.y, 0), ZOVMathVector(0, 1, 0))
                   : ZOVLudDatumElements::CreatePoint(container, factory, ZOVMathPoint(11, c.y, 12)))
              .get());
    } else {
      made = c.plane ? static_cast<ZOVGeometry*>(factory->CreatePlane(ZOVMathPoint(0, c.y, 0), ZOVMathVector(0, 1, 0)))
                     : static_cast<ZOVGeometry*>(factory->CreateCartesianPoint(11, c.y, 12));
      object = ZOVBaseUnknown_var(made);
    }
    ASSERT_EQ("", AddKey(fillet, object, 3.0));
    EXPECT_EQ(3, RadiusPointCount(fillet));
    if (made) factory->Remove(made);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    const double volume = padfix::Volume(body);
    EXPECT_LT(1000 - filletfix::A(3.0) * 10, volume);
    EXPECT_GT(1000 - filletfix::A(1.0) * 10, volume);
    EXPECT_NEAR(1000 - LinearRemoved(c.y, 1, 3) - LinearRemoved(10 - c.y, 3, 1), volume, 0.05);
  }
}

// Geometry that lies on none of the edges cannot be held as a point on one: the system's diagnostic
// at once, nothing added, and the fillet keeps its result.
TEST_F(FilletPlacement, GeometryOnNoneOfTheEdgesIsRefusedAndTheResultKept) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = EndsFillet(cube);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  const double before = padfix::Volume(padfix::BodyOut(fillet));
  const struct {
    const char* name;
    ZOVBaseUnknown_var object;
  } cases[] = {
      {"a geometric plane beyond the edge", MakePlane(kGeometry, ZOVMathPoint(0, 20, 0), ZOVMathVector(0, 1, 0))},
      {"a geometric point beside the cube", MakePoint(kGeometry, ZOVMathPoint(30, 30, 10))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ("PrtFilletInp10", AddKey(fillet, c.object, 3.0));
    EXPECT_EQ(2, RadiusPointCount(fillet));
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
  }
}

// A point or plane feature located on none of the edges goes to the first ribbon: with the radius
// checks on (validation 1) the ribbon's own check refuses it, nothing added; with them off the entry
// is kept and the build, which locates it again, reports it, until it is taken out again.
TEST_F(FilletPlacement, AFeatureOnNoneOfTheEdgesIsRefusedByTheChecksOrReportedByTheBuild) {
  const struct {
    const char* name;
    bool plane;
    int validation;
    const char* added;
  } cases[] = {
      {"a plane feature along the edge, checked", true, 1, "PrtFilletInp10"},
      {"a point feature beside the cube, checked", false, 1, "PrtFilletInp10"},
      {"a plane feature along the edge, unchecked", true, 0, ""},
      {"a point feature beside the cube, unchecked", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene scene;
    ZOVISpecObject_var cube = scene.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = scene.LinearFillet(cube, 1.0, 1.0);
    ZOVIPrtEdgeFillet_var(fillet.get())->SetVarFilletValidation(InArg(int(c.validation)));
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    const double before = padfix::Volume(padfix::BodyOut(fillet));
    ZOVBaseUnknown_var object = c.plane ? MakePlane(kFeature, ZOVMathPoint(0, 0, 5), ZOVMathVector(0, 0, 1), &scene)
                                        : MakePoint(kFeature, ZOVMathPoint(30, 30, 10), &scene);
    ASSERT_EQ(c.added, AddKey(fillet, object, 3.0));
    if (*c.added) {
      EXPECT_EQ(2, RadiusPointCount(fillet));
      ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
      EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
      continue;
    }
    EXPECT_EQ(3, RadiusPointCount(fillet));
    EXPECT_EQ("PrtFilletInp10", padfix::UpdateFailure(fillet).key);
    Edit(fillet)->RemoveRadiusPoint(ZOVISpecObject_var(object.get()));
    EXPECT_EQ(2, RadiusPointCount(fillet));
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
  }
}

// A constant fillet passes over a point or a plane without error; a B-rep vertex of no ribbon's
// chain is carried by none.
TEST_F(FilletPlacement, AConstantFilletPassesOverPointsAndPlanes) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  for (const ZOVBaseUnknown_var& object : {MakePoint(kGeometry, ZOVMathPoint(11, 5, 12)),
                                           MakePoint(kFeature, ZOVMathPoint(11, 5, 12)),
                                           MakePlane(kGeometry, ZOVMathPoint(0, 3, 0), ZOVMathVector(0, 1, 0))}) {
    EXPECT_EQ("", AddKey(fillet, object, 3.0));
    EXPECT_EQ(0, RadiusPointCount(fillet));
  }
  filletfix::FilletScene other;
  ZOVISpecObject_var second = other.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var variable = other.LinearFillet(second, 1.0, 1.0);
  EXPECT_EQ("PrtFilletInp3", AddKey(variable, ZOVBaseUnknown_var(other.Select(second, {{0, 0, 0}}, 0)[1].get()), 3.0));
  EXPECT_EQ(2, RadiusPointCount(variable));
}

// While the fillet checks its radius points, a point or plane is compared where it lies on the
// edges: at a vertex holding a radius, or where a point feature holds one already, it is refused.
TEST_F(FilletPlacement, APlaceHoldingARadiusAlreadyIsRefused) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = EndsFillet(cube);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVIPrtEdgeFillet_var(fillet.get())->SetVarFilletValidation(InArg(1));
  ASSERT_EQ("", AddKey(fillet, MakePoint(kFeature, ZOVMathPoint(11, 5, 11)), 3.0));
  const struct {
    const char* name;
    ZOVBaseUnknown_var object;
  } cases[] = {
      {"a point feature over the radius of a vertex", MakePoint(kFeature, ZOVMathPoint(12, 0, 12))},
      {"a plane feature through that of a point feature", MakePlane(kFeature, ZOVMathPoint(0, 5, 0), ZOVMathVector(0, 1, 0))},
      {"a geometric point over it", MakePoint(kGeometry, ZOVMathPoint(12, 5, 12))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ("PrtFilletInp4", AddKey(fillet, c.object, 2.0));
    EXPECT_EQ(3, RadiusPointCount(fillet));
  }
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 2 * LinearRemoved(5, 1, 3), padfix::Volume(padfix::BodyOut(fillet)), 0.05);
}

// A point nearest to an edge the ribbon reaches only along its tangent chain: that edge becomes one
// of the ribbon's own before the radius is placed on it; one nearest to its own edge adds none.
TEST_F(FilletPlacement, TheNearestEdgeReachedByPropagationJoinsTheRibbon) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var corner = Fillet(Select(cube, {{10, 0, 5}}), 3.0);
  ASSERT_EQ("", padfix::UpdateFailure(corner).key);
  ZOVListValZOVISpecObject_var top = Select(corner, {{10, 6, 10}});
  ZOVISpecObject_var fillet = _part.PartFactory()->CreateSolidFillet(&top, 0, 1, ZOVISpecObject_var());
  ASSERT_EQ("", AddKey(fillet, ZOVBaseUnknown_var(Select(corner, {{10, 10, 10}}, 0)[1].get()), 1.0));
  auto objects = [&] {
    std::unique_ptr<ZOVListValZOVISpecObject_var> held(Edit(fillet)->GetObjectsToFillet());
    return held ? held->Size() : 0;
  };
  ASSERT_EQ(1, objects());
  EXPECT_EQ("", AddKey(fillet, MakePoint(kGeometry, ZOVMathPoint(11, 8, 11)), 1.5));
  EXPECT_EQ(1, objects());
  EXPECT_EQ("", AddKey(fillet, MakePoint(kFeature, ZOVMathPoint(3, -1, 11)), 2.0));
  EXPECT_EQ(2, objects());
  EXPECT_EQ(3, RadiusPointCount(fillet));
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* body = padfix::BodyOut(fillet);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_LT(padfix::Volume(body), padfix::Volume(padfix::BodyOut(corner)) - 1.0);
}

// Between two variable ribbons the nearest takes the radius; a tie, or a plane crossing both, goes
// to the earlier ribbon.
TEST_F(FilletPlacement, TheNearestRibbonTakesTheRadiusAndATieTheEarlierOne) {
  const struct {
    const char* name;
    Kind kind;
    bool plane;
    ZOVMathPoint at;
    int ribbon;  // position in the fillet's ribbon list (1 is its constant ribbon)
  } cases[] = {
      {"a point nearer the second edge", kFeature, false, ZOVMathPoint(2, 5, 11), 3},
      {"a point as near to both", kGeometry, false, ZOVMathPoint(5, 5, 10), 2},
      {"a plane crossing both", kFeature, true, ZOVMathPoint(0, 5, 0), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene scene;
    ZOVISpecObject_var cube = scene.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edges = scene.Select(cube, {{10, 5, 10}, {0, 5, 10}});
    ZOVISpecObject_var fillet = scene._part.PartFactory()->CreateSolidFillet(&edges, 0, 1, ZOVISpecObject_var());
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(fillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    ASSERT_EQ(3, ribbons.Size());
    ZOVBaseUnknown_var object =
        c.plane ? MakePlane(c.kind, c.at, ZOVMathVector(0, 1, 0), &scene) : MakePoint(c.kind, c.at, &scene);
    ASSERT_EQ("", AddKey(fillet, object, 2.0));
    if (c.kind == kGeometry) scene._part.Factory()->Remove(dynamic_cast<ZOVGeometry*>(object.get()));
    for (int i = 2; i <= 3; ++i) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> radii(ZOVIPrtVarEdgeRibbon_var(ribbons[i].get())->GetRadii());
      EXPECT_EQ(i == c.ribbon ? 1 : 0, radii ? radii->Size() : 0) << i;
    }
  }
}

// The host's point location on the fillet's edges: a point on an edge by itself, a point at its foot
// on the edges the element propagates to, a plane where it crosses them; empty without element.
TEST_F(FilletPlacement, ThePointOnAFilletEdgeIsFoundThroughTheFilletInterface) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = EndsFillet(cube);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVISpecObject_var edge = Select(cube, {{10, 5, 10}})[1];
  const struct {
    const char* name;
    ZOVISpecObject_var point;
    ZOVMathPoint at;
  } cases[] = {
      {"a point on the edge", ZOVMfCreatePointOnEdge(edge, 0.25), ZOVMathPoint(10, 2.5, 10)},
      {"a point feature off it", ZOVISpecObject_var(MakePoint(kFeature, ZOVMathPoint(12, 6, 11)).get()), ZOVMathPoint(10, 6, 10)},
      {"a plane feature across it", ZOVISpecObject_var(MakePlane(kFeature, ZOVMathPoint(0, 7, 0), ZOVMathVector(0, 1, 0)).get()),
       ZOVMathPoint(10, 7, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.point != NULL_var);
    ZOVPointOnCurve_var point;
    ZOVCurve_var curve;
    ZOVEdge_var found = Edit(fillet)->GetPointOnFilletEdge(c.point, edge, point, curve);
    ASSERT_TRUE(found != NULL_var && point != NULL_var && curve != NULL_var);
    EXPECT_NEAR(0.0, point->GetMathPoint().DistanceTo(c.at), 1e-6);
    EXPECT_NEAR(0.0, curve->EvalPoint(point->GetParam()).DistanceTo(c.at), 1e-6);
    _part.Factory()->Remove(point.get());
  }
}

// A plane is located on the chain of the fillet's common propagation: with ribbons of mixed modes
// that is the tangent chain, which runs round a rounded corner to the next edge, though the last
// ribbon's minimal mode keeps to the selected edge.
TEST_F(FilletPlacement, APlaneIsLocatedOnTheChainOfTheCommonPropagation) {
  filletfix::FilletScene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var corner = s.Fillet(s.Select(cube, {{10, 10, 5}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(corner).key);
  ZOVISpecObject_var piece = s.Select(corner, {{10, 4, 10}})[1];
  ZOVISpecObject_var fillet = s.Fillet(s.Select(corner, {{10, 4, 10}, {0, 5, 10}}), 0.5);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
  ASSERT_LE(3, access->GetListSize(list));
  for (int i = 1; i <= access->GetListSize(list); ++i)
    ZOVIPrtEdgeRibbon_var(access->GetSpecObject(list, i).get())->SetPropagation(i == 1 ? 0 : 1);
  ASSERT_EQ(1, s.Edit(fillet)->GetPropagationType());
  ASSERT_EQ(0, s.Edit(fillet)->GetCommonPropagation());
  const struct {
    const char* name;
    ZOVMathVector normal;
    ZOVMathPoint at;  // where it crosses the chain
  } cases[] = {
      {"a plane across the selected edge", ZOVMathVector(0, 1, 0), ZOVMathPoint(10, 3, 10)},
      {"a plane across the edge past the rounded corner", ZOVMathVector(1, 0, 0), ZOVMathPoint(4, 10, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var plane(MakePlane(kFeature, c.at, c.normal, &s).get());
    ZOVPointOnCurve_var point;
    ZOVCurve_var curve;
    ZOVEdge_var found;
    std::string key;
    ZOVTry { found = s.Edit(fillet)->GetPointOnFilletEdge(plane, piece, point, curve); }
    ZOVCatch(ZOVError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    EXPECT_EQ("", key);
    ASSERT_TRUE(found != NULL_var && point != NULL_var);
    EXPECT_NEAR(0.0, point->GetMathPoint().DistanceTo(c.at), 1e-6);
    s._part.Factory()->Remove(point.get());
  }
}

// Two ribbons reaching one place: a B-rep vertex goes to the first ribbon whose propagation reaches
// it, a point on an edge to the last ribbon that holds the edge.
TEST_F(FilletPlacement, ARadiusPointGoesToTheFirstRibbonReachingItOrTheLastHoldingItsEdge) {
  const struct {
    const char* name;
    bool onEdge;
    int onFirst, onSecond;  // radius entries made on the ribbon of edge A and on that of B and A
  } cases[] = {
      {"the vertex both ribbons reach", false, 1, 0},
      {"a point on the edge both ribbons hold", true, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var a = s.Select(cube, {{10, 5, 10}});
    ZOVListValZOVISpecObject_var edges = s.Select(cube, {{10, 5, 10}, {5, 10, 10}});
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edges, 0, 1, ZOVISpecObject_var());
    ASSERT_TRUE(fillet != NULL_var);
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    std::vector<ZOVISpecObject_var> holders;
    for (int i = 1; i <= access->GetListSize(list); ++i) {
      ZOVIPrtEdgeRibbon_var ribbon(access->GetSpecObject(list, i).get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
      if (objects && objects->Size()) holders.push_back(access->GetSpecObject(list, i));
    }
    ASSERT_EQ(2u, holders.size());
    ZOVIPrtEdgeRibbon_var(holders[1].get())->AddObjects(a);
    ZOVBaseUnknown_var object =
        c.onEdge ? ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(a[1], 0.5).get())
                 : ZOVBaseUnknown_var(s.Select(cube, {{10, 10, 10}}, 0)[1].get());
    ASSERT_EQ("", AddKey(fillet, object, 2.0));
    ZOVISpecAttrKey* radii = ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList();
    EXPECT_EQ(c.onFirst, ZOVISpecAttrAccess_var(holders[0].get())->GetListSize(radii));
    EXPECT_EQ(c.onSecond, ZOVISpecAttrAccess_var(holders[1].get())->GetListSize(radii));
  }
}

}  // namespace
