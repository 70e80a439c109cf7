// A new radius point of a variable fillet, once the fillet is validated, is checked against the radius
// points of all its ribbons (by place) and against what its edge reference has become on the input:
// split by a later feature, or older than the current version.
#include <functional>
#include <memory>

#include "FilletFixture.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVVebbDynAdvancedFillet.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVIPrtVariableEdgeFilletRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtErrors.h"

using filletfix::P;

namespace {

std::string KeyOf(const std::function<void()>& iDo) {
  std::string key;
  ZOVTry { iDo(); }
  ZOVCatch(ZOVError, e) {
    key = e->GetMsgId();
    e->Flush();
  }
  ZOVEndTry;
  return key;
}

class FilletRadiusSearch : public filletfix::FilletPart {
 protected:
  ZOVISpecObject_var Variable(const ZOVListValZOVISpecObject_var& iObjects) {
    return _part.PartFactory()->CreateSolidFillet(&iObjects, 0, 1, ZOVISpecObject_var());
  }
  // The fillet's ribbons that hold edges, in list order.
  static std::vector<ZOVISpecObject_var> EdgeRibbons(const ZOVISpecObject_var& iFillet) {
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(iFillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    std::vector<ZOVISpecObject_var> out;
    for (int i = 1; i <= ribbons.Size(); ++i) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ZOVIPrtEdgeRibbon_var(ribbons[i].get())->GetObjects());
      if (objects && objects->Size()) out.push_back(ribbons[i]);
    }
    return out;
  }
  static int RadiusCount(const ZOVISpecObject_var& iFillet) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(iFillet)->GetRadiusPoints());
    return points ? points->Size() : -1;
  }
  // A 10 mm cube whose edge x = 10, z = 10 a 12 mm high boss over y in [4, 6] splits in two; the
  // reference to that edge is selected on the cube.
  ZOVListValZOVISpecObject_var SplitEdge(ZOVISpecObject_var& oBoss) {
    ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 2, 10}});
    oBoss = Box(8, 4, 12, 6, 12);
    ZOVListPtrZOVCell pieces;
    EXPECT_EQ(S_OK, ZOVIMfBRep_var(edge[1].get())->ListCells(oBoss, pieces));
    EXPECT_EQ(2, pieces.Size());
    for (ZOVCell* c : pieces) c->Release();
    return edge;
  }
};

}  // namespace

// Two ribbons meeting at a corner: the corner's radius point belongs to the first; the second is
// refused one at the same place while the fillet is validated, and takes one when it is not.
TEST_F(FilletRadiusSearch, APlaceTakenOnAnotherRibbonIsRefusedWhenValidated) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Variable(Select(cube, {{10, 5, 10}, {5, 10, 10}}));
  std::vector<ZOVISpecObject_var> ribbons = EdgeRibbons(fillet);
  ASSERT_EQ(2u, ribbons.size());
  ZOVISpecObject_var none;
  ZOVIPrtVariableEdgeFilletRibbon_var first(ribbons[0].get()), second(ribbons[1].get());
  first->AddRadiusPoint(Select(cube, {{10, 10, 10}}, 0)[1], 2.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none);
  ZOVIPrtEdgeFillet_var(fillet.get())->SetVarFilletValidation(InArg(1));
  // Another reference to the same vertex, on the other ribbon.
  ZOVISpecObject_var corner = Select(cube, {{10, 10, 10}}, 0)[1];
  EXPECT_EQ("PrtFilletInp4", KeyOf([&] { second->AddRadiusPoint(corner, 2.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }));
  EXPECT_EQ(1, RadiusCount(fillet));
  // A point on the second ribbon's own edge, away from the corner, is free.
  ZOVISpecObject_var along = ZOVMfCreatePointOnEdge(Select(cube, {{5, 10, 10}})[1], 0.5);
  EXPECT_EQ("", KeyOf([&] { second->AddRadiusPoint(along, 3.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }));
  EXPECT_EQ(2, RadiusCount(fillet));
  ZOVIPrtEdgeFillet_var(fillet.get())->SetVarFilletValidation(InArg(0));
  EXPECT_EQ("", KeyOf([&] { second->AddRadiusPoint(corner, 2.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }));
  EXPECT_EQ(3, RadiusCount(fillet));
}

// An edge given as radius point on a closed edge: its two ends are one place, so one radius object.
TEST_F(FilletRadiusSearch, AClosedEdgeGivesOneRadiusPoint) {
  struct Case {
    const char* name;
    int validation;
    int count;
  };
  const Case cases[] = {{"validated: the second end finds the first", 1, 1}, {"not validated: both ends", 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISketch_var disc = s._part.Sketch(ZOVMathPoint(0, 0, 0));
    padfix::Circle(disc, 0, 0, 5);
    ZOVISpecObject_var cylinder = s._part.Pad(disc, 10);
    ASSERT_EQ("", padfix::UpdateFailure(cylinder).key);
    ZOVListValZOVISpecObject_var rim = s.Select(cylinder, {{0, 5, 10}});
    ZOVListPtrZOVCell cells;
    ZOVIMfBRep_var(rim[1].get())->ListCells(ZOVISpecObject_var(), cells);
    ASSERT_EQ(1, cells.Size());
    ZOVVertex *start = nullptr, *end = nullptr;
    dynamic_cast<ZOVEdge*>(cells[1])->GetVertices(start, end);
    ASSERT_TRUE(start && end);
    EXPECT_NEAR(0.0, start->GetMathPoint().DistanceTo(end->GetMathPoint()), 1e-9);
    for (ZOVCell* cell : cells) cell->Release();
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&rim, 0, 1, ZOVISpecObject_var());
    ZOVIPrtEdgeFillet_var(fillet.get())->SetVarFilletValidation(InArg(int(c.validation)));
    ZOVISpecObject_var none;
    EXPECT_EQ("", KeyOf([&] { s.Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(rim[1].get()), 1.0, none); }));
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(s.Edit(fillet)->GetRadiusPoints());
    EXPECT_EQ(c.count, points->Size());
  }
}

// A reference made before a later feature split its edge propagates in the later body as the
// pieces it stands for there, and in its own feature's body as the one edge.
TEST_F(FilletRadiusSearch, AnOlderReferencePropagatesInTheBodyAsked) {
  ZOVISpecObject_var boss;
  ZOVListValZOVISpecObject_var edge = SplitEdge(boss);
  ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(_part.Container()));
  struct Case {
    const char* what;
    ZOVBody* body;
    int edges;
  };
  ZOVISpecObject_var cube = ZOVIMfBRep_var(edge[1].get())->GetSelectingFeature();
  const Case cases[] = {
      {"the boss's body", padfix::BodyOut(boss), 2}, {"the part's solid", nullptr, 2}, {"the cube's body", padfix::BodyOut(cube), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ZOVListPtrZOVEdge> chain(
        GetPropagation(container, edge[1], ZOVPrtFilletMinimal, ZOVBody_var(c.body), 0, ZOVISpecObject_var()));
    ASSERT_TRUE(chain != nullptr);
    EXPECT_EQ(c.edges, chain->Size());
    double length = 0;
    for (ZOVEdge* e : *chain) {
      ZOVVertex *a = nullptr, *b = nullptr;
      e->GetVertices(a, b);
      length += a->GetMathPoint().DistanceTo(b->GetMathPoint());
    }
    // Along x = 10, z = 10: the whole edge, or its two pieces beside the boss's 2 mm.
    EXPECT_NEAR(c.edges == 1 ? 10.0 : 8.0, length, 1e-9);
  }
}

// A point on an edge whose reference a later feature split: taken when the point is of the current
// version, an internal error for an older one; nothing is made then.
TEST_F(FilletRadiusSearch, APointOnASplitEdgeIsRefusedForAnOlderVersion) {
  ZOVISpecObject_var boss;
  ZOVListValZOVISpecObject_var edge = SplitEdge(boss);
  ZOVISpecObject_var fillet = Variable(edge);
  std::vector<ZOVISpecObject_var> ribbons = EdgeRibbons(fillet);
  ASSERT_EQ(1u, ribbons.size());
  ZOVIPrtVariableEdgeFilletRibbon_var ribbon(ribbons[0].get());
  ZOVIPrtEdgeFillet_var(fillet.get())->SetVarFilletValidation(InArg(1));
  ZOVISpecObject_var none;
  ZOVISpecObject_var older = ZOVMfCreatePointOnEdge(edge[1], 0.1);
  ASSERT_EQ(S_OK, ZOVIMfPointOnEdge_var(older.get())->SetVersion(0.0));
  EXPECT_EQ("PrtInt2", KeyOf([&] { ribbon->AddRadiusPoint(older, 2.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }));
  EXPECT_EQ(0, RadiusCount(fillet));
  ZOVISpecObject_var current = ZOVMfCreatePointOnEdge(edge[1], 0.1);
  EXPECT_EQ("", KeyOf([&] { ribbon->AddRadiusPoint(current, 2.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }));
  EXPECT_EQ(1, RadiusCount(fillet));
}

// The build checks a ribbon whose reference spans several edges: an older reference fails. The boss
// stands against the cube's side, so the selected edge runs on in three pieces end to end. A fillet
// building for itself carries the refusal as its update error (the message, the reference at fault);
// one whose build manager defers the result gets only the input error.
TEST_F(FilletRadiusSearch, ARibbonReferenceSpanningSeveralEdgesMustBeOfTheCurrentVersion) {
  struct Case {
    const char* name;
    double version;
    bool refused, deferred;
  };
  const Case cases[] = {{"current version", MFBRepVersion_Dun3, false, false},
                        {"stored before versions", 0.0, true, false},
                        {"stored before versions, deferred", 0.0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 2, 10}});
    ZOVISpecObject_var boss = s.Box(10, 4, 12, 6, 12);
    double version = -1;
    ASSERT_EQ(S_OK, ZOVIMfBRep_var(edge[1].get())->GetVersion(version));
    EXPECT_EQ(MFBRepVersion_Dun3, version);
    ASSERT_EQ(S_OK, ZOVIMfBRep_var(edge[1].get())->SetVersion(c.version));
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    ZOVISpecObject_var none;
    std::vector<ZOVISpecObject_var> ribbons = EdgeRibbons(fillet);
    ASSERT_EQ(1u, ribbons.size());
    for (const P& at : {P{10, 0, 10}, P{10, 10, 10}}) {
      ZOVISpecObject_var vertex = s.Select(cube, {at}, 0)[1];
      EXPECT_EQ("", KeyOf([&] { ZOVIPrtVariableEdgeFilletRibbon_var(ribbons[0].get())->AddRadiusPoint(vertex, 1.0 + at.y / 10, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }));
    }
    if (c.deferred) ASSERT_EQ(S_OK, ZOVIPrtManageFeatBuild_var(fillet.get())->SetDeferredResult(1));
    padfix::Failure f = padfix::UpdateFailure(fillet);
    if (c.refused) {
      EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", "PrtFilletInp13").str(), f.diagnostic);
      ZOVMfErrUpdate* carried = ZOVIUpdateError_var(fillet.get())->GetUpdateError();
      ASSERT_TRUE(carried != nullptr);
      if (c.deferred) {
        EXPECT_EQ("PrtFilletInp13", f.key);
        EXPECT_EQ(0x20013, f.id);
      } else {
        ASSERT_EQ(1, carried->GetSickFeatureCount());
        EXPECT_TRUE(ZOVSpecObject::NativeOf(carried->GetSickFeature(1).get()) == ZOVSpecObject::NativeOf(edge[1].get()));
      }
      // The part keeps the input: cube and boss.
      if (!c.deferred) EXPECT_NEAR(1000 + 2 * 2 * 12, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
    } else {
      EXPECT_NE("PrtFilletInp13", f.key);
    }
  }
}

// Points on one edge made apart: the second stands where the first does when the part's geometry
// cannot tell the two places apart, and is refused then.
TEST_F(FilletRadiusSearch, APointOnAnEdgeIsRefusedOnlyWhereAnotherStands) {
  struct Case {
    const char* name;
    double ratio;
    const char* key;
  };
  const Case cases[] = {{"the same ratio", 0.3, "PrtFilletInp4"},
                        {"a nanometre along", 0.3 + 1e-10, "PrtFilletInp4"},
                        {"a tenth of a millimetre along", 0.31, ""},
                        {"the edge's middle", 0.5, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    std::vector<ZOVISpecObject_var> ribbons = EdgeRibbons(fillet);
    ASSERT_EQ(1u, ribbons.size());
    ZOVIPrtVariableEdgeFilletRibbon_var ribbon(ribbons[0].get());
    ZOVIPrtEdgeFillet_var(fillet.get())->SetVarFilletValidation(InArg(1));
    ZOVISpecObject_var none;
    ZOVISpecObject_var first = ZOVMfCreatePointOnEdge(s.Select(cube, {{10, 5, 10}})[1], 0.3);
    EXPECT_EQ("", KeyOf([&] { ribbon->AddRadiusPoint(first, 2.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }));
    ZOVISpecObject_var second = ZOVMfCreatePointOnEdge(s.Select(cube, {{10, 5, 10}})[1], c.ratio);
    EXPECT_EQ(c.key, KeyOf([&] { ribbon->AddRadiusPoint(second, 3.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none); }));
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(s.Edit(fillet)->GetRadiusPoints());
    EXPECT_EQ(std::string(c.key).empty() ? 2 : 1, points->Size());
  }
}

// A ribbon whose rim a later feature splits into a closed loop of two edges is refused a radius point
// on an edge or a plane ("PrtFilletInp9"), since such a point cannot tell which of the two it stands
// on; the radius points of the fillet's other ribbons are not its own and do not count.
TEST_F(FilletRadiusSearch, ARimSplitInTwoRefusesOnlyItsOwnPointsOnAnEdge) {
  struct Case {
    const char* name;
    int ribbon;  // 0: the split top rim, 1: the bottom rim
    bool onEdge;  // a point on its rim, else its vertex at (5, 0, 10) / (-5, 0, 0)
    const char* key;
  } cases[] = {{"point on the other rim", 1, true, ""},
               {"vertex of its own rim", 0, false, ""},
               {"point on its own rim", 0, true, "PrtFilletInp9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISketch_var disc = s._part.Sketch();
    padfix::Circle(disc, 0, 0, 5);
    ZOVISpecObject_var cylinder = s._part.Pad(disc, 10);
    ASSERT_EQ("", padfix::UpdateFailure(cylinder).key);
    ZOVListValZOVISpecObject_var rims = s.Select(cylinder, {{-5, 0, 10}, {-5, 0, 0}});
    // A block on the top over the rim from its seam at (5, 0, 10) on: the rim in two, end to end.
    ZOVISpecObject_var block = s._part.Pad(s._part.RectangleSketch(3, 0, 8, 2, 10), 2);
    ASSERT_EQ("", padfix::UpdateFailure(block).key);
    ZOVListPtrZOVCell pieces;
    ASSERT_EQ(S_OK, ZOVIMfBRep_var(rims[1].get())->ListCells(block, pieces));
    EXPECT_EQ(2, pieces.Size());
    for (ZOVCell* piece : pieces) piece->Release();
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&rims, 0, 1, ZOVISpecObject_var());
    std::vector<ZOVISpecObject_var> ribbons = EdgeRibbons(fillet);
    ASSERT_EQ(2u, ribbons.size());
    ZOVISpecObject_var position = c.onEdge ? ZOVMfCreatePointOnEdge(rims[c.ribbon + 1], 0.3)
                                           : s.Select(c.ribbon == 0 ? block : cylinder,
                                                      {c.ribbon == 0 ? P{5, 0, 10} : P{-5, 0, 0}}, 0)[1];
    ZOVISpecObject_var none;
    ASSERT_EQ("", KeyOf([&] {
      ZOVIPrtVariableEdgeFilletRibbon_var(ribbons[c.ribbon].get())
          ->AddRadiusPoint(position, 1.0, ZOVPoint_var(), ZOVBaseUnknown_var(), none);
    }));
    padfix::UpdateFailure(fillet);
    ZOVBaseUnknown_var in = ZOVIShapeInOutAccess_var(fillet.get())->GetBodyInOnCurrentContext();
    ZOVBody* input = dynamic_cast<ZOVBody*>(in.get());
    ASSERT_TRUE(input != nullptr);
    // The top rim's operator ribbon, asked as a variable one (no constant shortcut past the checks).
    EXPECT_EQ(c.key, KeyOf([&] {
      ZOVListPtrZOVDynFilletRibbon made =
          ZOVIPrtEdgeFillet_var(fillet.get())->CreateVariableDynRibbons(s._part.Factory(), ribbons[0], input, 1);
      for (ZOVDynFilletRibbon* r : made) {
        for (ZOVDynFilletRadius* radius : r->GetRadii()) delete radius;
        delete r;
      }
    }));
  }
}
