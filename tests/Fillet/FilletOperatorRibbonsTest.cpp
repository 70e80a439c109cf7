// The operator ribbons an edge fillet's build hands to the advanced fillet operator: which spec ribbons
// are converted, in which order, and the settings each operator ribbon carries into the run.
#include <memory>
#include <vector>

#include "FilletFixture.h"
#include "ZOVIFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVKeySetPym.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVVebbDynAdvancedFillet.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVGeoFactory.h"
#include "ZOVLudDatumElements.h"

using filletfix::A;
using filletfix::kPi;

namespace {

// What the operator held as its run started.
struct Seen {
  int runs = 0;
  int ribbons = 0;
  int g1 = -1;
  std::vector<int> propagAuto, keepMode, sameConvexity, fill, autoKeep, variable;
  std::vector<int> radiiPerRibbon;
  struct Radius {
    double value, ratio;
    bool hasRatio, hasAdditional;
    double additional;
    ZOVMathPoint at;     // where the ratio places it on its edge
    ZOVMathPoint start;  // its edge's start vertex
  };
  std::vector<Radius> radii;
};
Seen gSeen;
void Observe(const ZOVIVebbDynAdvancedFillet& iOperator) {
  ++gSeen.runs;
  gSeen.ribbons = iOperator.GetRibbons().Size();
  gSeen.g1 = iOperator.GetG1Activation();
  for (ZOVDynFilletRibbon* r : iOperator.GetRibbons()) {
    gSeen.propagAuto.push_back(r->GetPropagAutoMode());
    gSeen.keepMode.push_back(r->GetKeepEdgeMode());
    gSeen.sameConvexity.push_back(r->GetKeepEdgeSameConvexityMode());
    gSeen.fill.push_back(r->GetReconfigFillFunction());
    gSeen.autoKeep.push_back(r->GetAutomaticKeepEdgeMode());
    gSeen.radiiPerRibbon.push_back(r->GetRadii().Size());
    if (auto* edgeRibbon = dynamic_cast<ZOVDynEdgeFilletRibbon*>(r)) gSeen.variable.push_back(edgeRibbon->IsVariable());
    for (ZOVDynFilletRadius* radius : r->GetRadii()) {
      Seen::Radius seen{radius->GetValue(), 0.0, false, false, 0.0, ZOVMathPoint(), ZOVMathPoint()};
      seen.hasRatio = radius->GetRatio(seen.ratio);
      seen.hasAdditional = radius->GetAdditional(seen.additional);
      auto* edge = dynamic_cast<ZOVEdge*>(radius->GetEdge());
      if (edge && seen.hasRatio && edge->GetCurve()) seen.at = edge->GetCurve()->EvalPoint(ZOVMfParamAtLengthRatio(edge, seen.ratio));
      if (ZOVVertex* start = edge ? edge->GetVertex(0) : nullptr) seen.start = start->GetMathPoint();
      gSeen.radii.push_back(seen);
    }
  }
}

class FilletOperatorRibbons : public filletfix::FilletPart {
 protected:
  void SetUp() override { ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&Observe); }
  void TearDown() override {
    ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(nullptr);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
  // Updates the feature and returns what the operator was given (its last run).
  Seen Run(const ZOVISpecObject_var& iFillet, std::string* oKey = nullptr) {
    gSeen = Seen();
    const std::string key = padfix::UpdateFailure(iFillet).key;
    if (oKey) *oKey = key;
    return gSeen;
  }
  static void SetInteger(const ZOVISpecObject_var& iFeature, const char* iName, int iValue) {
    ZOVISpecAttribute_var attribute = iFeature->GetAttribute(iName);
    if (!attribute) attribute = iFeature->AddAttribute(iName, tk_integer, sp_NEUTRAL);
    ASSERT_TRUE(attribute != NULL_var);
    ASSERT_EQ(S_OK, attribute->SetInteger(iValue));
  }
};

// Below level 125 the ribbon of at least two edges that a corner's setbacks lie on is converted a
// second time, after every ribbon in its place; the edges given twice at one radius are rounded once,
// so the solid is the same.
TEST_F(FilletOperatorRibbons, TheRibbonOfASetbackComesAgainBelowLevel125) {
  struct Case {
    int level;
    bool corner;
    bool twice;
  } cases[] = {{125, true, false}, {124, true, true}, {124, false, false}};
  int once = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SCOPED_TRACE(c.corner);
    filletfix::FilletScene s;
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), 2.0);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ASSERT_EQ(0, ZOVIPrtEdgeFillet_var(fillet.get())->IsFilletTypeUnset());
    // The second edge joins the first one's ribbon.
    ZOVListValZOVISpecObject_var second = s.Select(cube, {{5, 10, 10}});
    ASSERT_EQ(S_OK, s.Edit(fillet)->RemoveEdges(second));
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    ZOVIPrtEdgeRibbon_var joined;
    for (int i = 1; i <= access->GetListSize(list) && !joined; ++i) {
      ZOVIPrtEdgeRibbon_var ribbon(access->GetSpecObject(list, i).get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
      if (objects && objects->Size() == 1) joined = ribbon;
    }
    ASSERT_TRUE(joined != NULL_var);
    joined->AddObjects(second);
    if (c.corner) {
      double setback = 1.0;
      ASSERT_EQ(S_OK, s.Edit(fillet)->AddBlendVerticesAtCorners(&setback));
      ASSERT_EQ(1, s.Edit(fillet)->GetBlendVertexCount());
    }
    gSeen = Seen();
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ASSERT_EQ(1, gSeen.runs);
    if (once < 0) once = gSeen.ribbons;
    if (c.twice) EXPECT_GT(gSeen.ribbons, once);
    else EXPECT_EQ(once, gSeen.ribbons);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(1000 - 24 * A(2) - 8 * (1 - kPi / 6), padfix::Volume(body), 1e-3);
  }
  EXPECT_GT(once, 0);
}

// Each operator ribbon carries its spec ribbon's propagation, the fillet's trim, cliff-edge and corner
// modes and, from level 1, the same-convexity rule of its kept edges; "G1Activation" reaches the run.
TEST_F(FilletOperatorRibbons, EachOperatorRibbonCarriesTheFilletsModes) {
  struct Case {
    const char* name;
    int propagation, trim, cliff, corner, level, g1;
    int propagAuto, keepMode, sameConvexity, fill;
    int autoKeep = 0;
  } cases[] = {
      {"automatic keep edge", 0, 0, 0, -1, -1, -1, 0, 1, 1, ZOVDynC1SingleFaceFilling, 1},
      {"defaults", 0, 0, 0, -1, -1, -1, 0, 1, 1, ZOVDynC1SingleFaceFilling},
      {"automatic propagation", 2, 0, 0, -1, -1, -1, 1, 1, 1, ZOVDynC1SingleFaceFilling},
      {"trimmed ribbons", 0, 1, 0, -1, -1, -1, 1, 1, 1, ZOVDynC1SingleFaceFilling},
      {"cliff edge mode 1", 0, 0, 1, -1, -1, 0, 0, 0, 1, ZOVDynC1SingleFaceFilling},
      {"cliff edge mode 2 reads 0", 0, 0, 2, -1, -1, 0, 0, 1, 1, ZOVDynC1SingleFaceFilling},
      {"corner mode 2", 0, 0, 0, 2, -1, 1, 0, 1, 1, 0},
      {"level 0", 0, 0, 0, 1, 0, 1, 0, 1, 0, ZOVDynC1SingleFaceFilling},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    if (c.level >= 0) ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, 0);
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{10, 5, 10}}), 1.0);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    if (c.propagation) ASSERT_EQ(S_OK, s.Edit(fillet)->SetPropagation(c.propagation));
    if (c.trim) ASSERT_EQ(S_OK, s.Edit(fillet)->SetTrimRibbonMode(c.trim));
    if (c.cliff <= 1) ASSERT_EQ(S_OK, s.Edit(fillet)->SetCliffEdgeMode(c.cliff));
    else ZOVISpecAttrAccess_var(fillet.get())->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), c.cliff);
    if (c.corner >= 0) ZOVIFillet_var(fillet.get())->SetTransitionalCornerMode(c.corner);
    if (c.g1 >= 0) SetInteger(fillet, "G1Activation", c.g1);
    unsigned char automatic = (unsigned char)c.autoKeep;
    if (c.autoKeep) ASSERT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->SetAutoKeepEdge(&automatic));
    std::string key;
    const Seen seen = Run(fillet, &key);
    ASSERT_EQ("", key);
    ASSERT_GE(seen.ribbons, 1);
    EXPECT_EQ(c.g1 > 0 ? 1 : 0, seen.g1);
    for (int i = 0; i < seen.ribbons; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(c.propagAuto, seen.propagAuto[i]);
      EXPECT_EQ(c.keepMode, seen.keepMode[i]);
      EXPECT_EQ(c.sameConvexity, seen.sameConvexity[i]);
      EXPECT_EQ(c.fill, seen.fill[i]);
      EXPECT_EQ(c.autoKeep, seen.autoKeep[i]);
    }
    // The settings are the modeller's options: the round is the same.
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(1000 - 10 * A(1), padfix::Volume(body), 1e-4);
  }
}

// Each radius point becomes one operator radius: its value on the chain's edge at its ratio along it;
// the smooth law (variation 0) marks with the further value 0.0 only the points the factory does not
// tell apart from one of the chain's two limits, so these points inside the edge carry none.
TEST_F(FilletOperatorRibbons, RadiusPointsBecomeRadiiOnTheirEdgeAtTheirRatio) {
  for (int variation : {1, 0}) {
    SCOPED_TRACE(variation);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    ZOVISpecObject_var none;
    s.Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(edge[1], 0.25).get()), 1.0, none);
    s.Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(edge[1], 0.75).get()), 2.0, none);
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    for (int i = 1; i <= access->GetListSize(list); ++i)
      if (ZOVIPrtVarEdgeRibbon_var var = ZOVIPrtVarEdgeRibbon_var(access->GetSpecObject(list, i).get()))
        var->SetVariation(variation);
    std::string key;
    const Seen seen = Run(fillet, &key);
    ASSERT_EQ("", key);
    ASSERT_EQ(2u, seen.radii.size());
    // Where each stands: y 2.5 and 7.5 on the edge x = 10, z = 10, whichever way the edge runs.
    for (const Seen::Radius& r : seen.radii) {
      SCOPED_TRACE(r.value);
      ASSERT_TRUE(r.hasRatio);
      const double y = r.value == 1.0 ? 2.5 : 7.5;
      EXPECT_NEAR(0.0, r.at.DistanceTo(ZOVMathPoint(10, y, 10)), 1e-6);
      EXPECT_NEAR(0.25, std::min(r.ratio, 1.0 - r.ratio), 1e-9);
      EXPECT_FALSE(r.hasAdditional);
    }
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    // At least the smaller round everywhere, at most the larger one.
    EXPECT_LT(padfix::Volume(body), 1000 - 10 * A(1) + 1e-6);
    EXPECT_GT(padfix::Volume(body), 1000 - 10 * A(2) - 1e-6);
  }
}

// Ribbons of a variable fillet whose radius points each hold one value on chains of their own (the
// corner mode unset reads 1, so the chains are asked): no chain carries differing radii, so no
// ribbon is made variable and each keeps one radius, and the edges round at their own radius.
TEST_F(FilletOperatorRibbons, RibbonsOfOneValueEachStayConstantWhenNoChainMixesRadii) {
  filletfix::FilletScene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edges = s.Select(cube, {{10, 5, 10}, {5, 0, 0}});
  ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edges, 0, 1, ZOVISpecObject_var());
  ZOVISpecObject_var none;
  for (double ratio : {0.25, 0.75}) {
    s.Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(edges[1], ratio).get()), 2.0, none);
    s.Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(edges[2], ratio).get()), 1.0, none);
  }
  ZOVISpecAttrAccess_var access(fillet.get());
  ASSERT_GT(access->GetListSize(ZOVKeySetPym::GetKeyEdgeFilletRibbonList()), 1);
  std::string key;
  const Seen seen = Run(fillet, &key);
  ASSERT_EQ("", key);
  ASSERT_EQ(2u, seen.variable.size());
  for (size_t i = 0; i < seen.variable.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(0, seen.variable[i]);
    EXPECT_EQ(1, seen.radiiPerRibbon[i]);
  }
  ZOVBody* body = padfix::BodyOut(fillet);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(1000 - 10 * A(2) - 10 * A(1), padfix::Volume(body), 1e-3);
}

// A radius point's ratio along its edge: a vertex or a plane by its length from the edge's start
// vertex; a point on an edge by its own ratio, an older one counted along the edge as it runs in its
// first face, so against that face 0.3 is 0.7. The cube's top edges run both ways in their first face.
TEST_F(FilletOperatorRibbons, EachRadiusPositionGivesItsRatioAlongItsEdge) {
  enum Kind { kVertex, kPlane, kPointOnEdge, kOlderPointOnEdge };
  const struct {
    const char* name;
    Kind kind;
    padfix::P edge, at;  // the filleted edge and, for a vertex or a plane, where the position stands
  } cases[] = {
      {"a vertex at the edge's end", kVertex, {10, 5, 10}, {10, 10, 10}},
      {"a vertex at the other edge's end", kVertex, {5, 0, 10}, {10, 0, 10}},
      {"a plane across the edge at a quarter", kPlane, {10, 5, 10}, {10, 2.5, 10}},
      {"a plane across the other edge", kPlane, {5, 0, 10}, {7, 0, 10}},
      {"a point on an edge", kPointOnEdge, {10, 5, 10}, {}},
      {"a point on the other edge", kPointOnEdge, {5, 0, 10}, {}},
      {"an older point on an edge", kOlderPointOnEdge, {10, 5, 10}, {}},
      {"an older point on the other edge", kOlderPointOnEdge, {5, 0, 10}, {}},
      {"an older point on a bottom edge", kOlderPointOnEdge, {5, 0, 0}, {}},
      {"an older point on an upright edge", kOlderPointOnEdge, {0, 0, 5}, {}},
      {"an older point on another upright edge", kOlderPointOnEdge, {10, 10, 5}, {}},
  };
  int senses[2] = {0, 0};  // older points on edges against and along their first face
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {c.edge});
    ZOVListPtrZOVEdge cells;
    ZOVRawCollint orientations;
    ZOVIMfRedge_var(edge[1].get())->GetEdges(ZOVISpecObject_var(), cells, &orientations);
    ASSERT_EQ(1, cells.Size());
    ZOVEdge_var own(cells[1]);
    const int orientation = orientations.Size() ? orientations[1] : 1;
    for (ZOVEdge* e : cells) e->Release();
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    ZOVISpecObject_var position;
    double expected = 0.3;
    if (c.kind == kVertex) {
      position = s.Select(cube, {c.at}, 0)[1];
    } else if (c.kind == kPlane) {
      const ZOVMathPoint at(c.at.x, c.at.y, c.at.z);
      position = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(s._part.Container()), own->GetFactory(), at,
                                                  ZOVMathVector(c.edge.x == 10 ? 0 : 1, c.edge.x == 10 ? 1 : 0, 0), 50.0);
    } else {
      position = ZOVMfCreatePointOnEdge(edge[1], 0.3);
      if (c.kind == kOlderPointOnEdge) {
        ASSERT_EQ(S_OK, ZOVIMfPointOnEdge_var(position.get())->SetVersion(0.0));
        ++senses[orientation < 0 ? 0 : 1];
        if (orientation < 0) expected = 0.7;
      }
    }
    ASSERT_TRUE(position != NULL_var);
    ZOVCrvParam first, last;
    own->GetVerticesParams(first, last);
    if (c.kind == kVertex || c.kind == kPlane)
      expected = own->EvalPoint(first).DistanceTo(ZOVMathPoint(c.at.x, c.at.y, c.at.z)) / own->GetLength();
    // A second point of another value at the edge's middle keeps the ribbon variable.
    ZOVISpecObject_var none;
    s.Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(position.get()), 2.0, none);
    s.Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ZOVMfCreatePointOnEdge(edge[1], 0.5).get()), 1.0, none);
    std::string key;
    const Seen seen = Run(fillet, &key);
    ASSERT_EQ("", key);
    ASSERT_EQ(2u, seen.radii.size());
    const Seen::Radius& r = seen.radii[0].value == 2.0 ? seen.radii[0] : seen.radii[1];
    ASSERT_EQ(2.0, r.value);
    ASSERT_TRUE(r.hasRatio);
    EXPECT_NEAR(expected, r.ratio, 1e-6);
    EXPECT_NEAR(0.0, r.start.DistanceTo(own->EvalPoint(first)), 1e-9);
    ASSERT_TRUE(padfix::IsValidSolid(padfix::BodyOut(fillet)));
  }
  EXPECT_GT(senses[0], 0);
  EXPECT_GT(senses[1], 0);
}

// The operator lets go of its limits once its result is taken, and only then.
TEST_F(FilletOperatorRibbons, TheRunIsCompletedOnceAfterItsResult) {
  filletfix::FilletScene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVBody* input = padfix::BodyOut(cube);
  ASSERT_TRUE(input != nullptr);
  std::unique_ptr<ZOVIVebbDynAdvancedFillet> op(ZOVVebbCreateDynAdvancedFillet(s._part.Factory(), nullptr, input));
  ASSERT_TRUE(op != nullptr);
  EXPECT_EQ(E_FAIL, op->CompleteRun());
  ZOVListPtrZOVCell edges;
  ZOVListPtrZOVCell all;
  input->GetAllCells(all, 1);
  edges.Append(all[1]);
  ZOVDynEdgeFilletRibbon ribbon(edges, new ZOVDynFilletRadius(1.0));
  op->AppendRibbon(&ribbon);
  op->AddPointLimit(ZOVMathPoint(0, 0, 0), ZOVMathDirection(1, 0, 0));
  op->Run();
  ASSERT_TRUE(op->GetResult() != nullptr);
  EXPECT_EQ(1, op->GetPointLimitCount());
  EXPECT_EQ(S_OK, op->CompleteRun());
  EXPECT_EQ(1, op->IsRunCompleted());
  EXPECT_EQ(0, op->GetPointLimitCount());
  EXPECT_EQ(E_FAIL, op->CompleteRun());
  EXPECT_TRUE(padfix::IsValidSolid(op->GetResult()));
  for (ZOVDynFilletRadius* r : ribbon.GetRadii()) delete r;
}

}  // namespace

// A constant ribbon's element gives its edges as its implementation value: an edge that a later boss
// cut into two pieces touching nowhere is refused with the connexity error before any run (a ribbon
// of the variable kind); the edge in one piece and a face (its bounding edges) give operator ribbons
// and a round. Under the propagations that follow one meeting line an ordinary edge is no element
// the fillet takes: no ribbon, no error, the solid unrounded. The element is decoded in the
// fillet's input, wherever it was selected: the cube's edge, in pieces there, is refused the same way.
TEST_F(FilletOperatorRibbons, AnElementInPiecesTouchingNowhereIsRefused) {
  const struct {
    const char* name;
    padfix::P at;
    int dimension, propagation;
    const char* key;
    bool onCube = false;
  } cases[] = {
      {"an edge in two pieces, propagation 4", {10, 2, 10}, 1, 4, ""},
      {"an edge in two pieces, propagation 7", {10, 2, 10}, 1, 7, ""},
      {"an edge in two pieces, propagation 0", {10, 2, 10}, 1, 0, "nlsReportConnexityError_ERR_1002"},
      {"an edge in two pieces, propagation 1", {10, 2, 10}, 1, 1, "nlsReportConnexityError_ERR_1002"},
      {"the cube's edge the boss cut, propagation 0", {10, 2, 10}, 1, 0, "nlsReportConnexityError_ERR_1002", true},
      {"the cube's edge the boss cut, propagation 4", {10, 2, 10}, 1, 4, "", true},
      {"the cube's edge the boss left whole, propagation 0", {0, 5, 10}, 1, 0, "", true},
      {"the cube's edge the boss left whole, propagation 4", {0, 5, 10}, 1, 4, "", true},
      {"an edge of the boss in one piece", {12, 5, 12}, 1, 0, ""},
      {"a face of the boss", {12, 5, 6}, 2, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var onCube = s.Select(cube, {c.at}, c.dimension);
    ZOVISpecObject_var boss = s.Box(8, 4, 12, 6, 12);
    ZOVISpecObject_var fillet = s.Fillet(c.onCube ? onCube : s.Select(boss, {c.at}, c.dimension), 0.5, c.propagation);
    ASSERT_TRUE(fillet != NULL_var);
    std::string key;
    const Seen seen = Run(fillet, &key);
    EXPECT_EQ(c.key, key);
    if (*c.key) {
      EXPECT_EQ(0, seen.runs);
      continue;
    }
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    if (c.propagation == 4 || c.propagation == 7) {
      EXPECT_EQ(0, seen.ribbons);
      EXPECT_NEAR(padfix::Volume(padfix::BodyOut(boss)), padfix::Volume(body), 1e-6);
      continue;
    }
    EXPECT_GE(seen.ribbons, 1);
    EXPECT_LT(padfix::Volume(body), padfix::Volume(padfix::BodyOut(boss)) - 1e-3);
    if (c.onCube) EXPECT_NEAR(padfix::Volume(padfix::BodyOut(boss)) - 10 * A(0.5), padfix::Volume(body), 1e-4);
  }
}

