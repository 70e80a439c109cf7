// A build of an edge fillet failing on a reference that no longer resolves: built for itself, the
// update error carries the caught message and, as sick features, the inputs that no longer resolve
// (never the ones that do); built for a caller, the caught error itself.
#include <memory>
#include <string>
#include <vector>

#include "FilletFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfBorderFvertex.h"
#include "ZOVIMfWireFvertex.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVIShape.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVVebbDynAdvancedFillet.h"

namespace {

using filletfix::P;

ZOVError* ReferenceLost() { return new ZOVReportInternalError("MfBRepBroken"); }

class FilletUnresolvedInputs : public filletfix::FilletPart {
 protected:
  // Below level 11 of ModifFillet1 a lost object to fillet does not stop the build before the operator.
  void SetUp() override { ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, 10); }
  void TearDown() override {
    ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(nullptr);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
  // The reference made to select nothing of its feature any more.
  static void Break(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeature) {
    ZOVIMfBRep_var brep(iReference.get());
    ASSERT_TRUE(brep != NULL_var);
    ASSERT_EQ(S_OK, brep->SetSelection(iFeature.get(), ZOVUnicodeString("#999:Nothing()")));
    ASSERT_NE(MfBRepValid, brep->GetStatus(ZOVISpecObject_var()));
  }
  // The update error a build for itself throws: its key and its sick features.
  static std::string Update(const ZOVISpecObject_var& iFeature, std::vector<ZOVSpecObject*>& oSick) {
    std::string key;
    try {
      ZOVIShape_var(iFeature.get())->Build();
    } catch (ZOVMfErrUpdate* e) {
      key = e->GetNLSMessageId();
      for (int i = 1; i <= e->GetSickFeatureCount(); ++i) oSick.push_back(ZOVSpecObject::NativeOf(e->GetSickFeature(i).get()));
      e->Flush();
    }
    return key;
  }
};

// A linear variable round (1 at y = 0, 2 at y = 10) of the cube's top edge x = 10 whose two radius
// points are vertex references of the kind given, made on the cube's corners.
ZOVISpecObject_var VariableFillet(filletfix::FilletScene& t, const ZOVISpecObject_var& iCube, int iKind) {
  ZOVListValZOVISpecObject_var edge = t.Select(iCube, {{10, 5, 10}});
  ZOVISpecObject_var fillet = t._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
  ZOVListValZOVISpecObject_var corners = t.Select(iCube, {{10, 0, 10}, {10, 10, 10}}, 0);
  const double radii[] = {1.0, 2.0};
  for (int i = 1; i <= 2; ++i) {
    // Picked on the solid, a corner is a plain vertex.
    EXPECT_EQ(MfBRepKindFvertex, ZOVIMfBRep_var(corners[i].get())->GetBRepKind());
    EXPECT_TRUE(ZOVIMfBorderFvertex_var(corners[i].get()) == NULL_var);
    EXPECT_TRUE(ZOVIMfWireFvertex_var(corners[i].get()) == NULL_var);
    ZOVISpecObject_var point = ZOVMfCreateBRep(iCube.get(), ZOVIMfBRep_var(corners[i].get())->GetCellName(), iKind);
    EXPECT_EQ(iKind, ZOVIMfBRep_var(point.get())->GetBRepKind());
    ZOVISpecObject_var none;
    filletfix::FilletScene::Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(point.get()), radii[i - 1], none);
  }
  return fillet;
}

// A 10 mm cube rounded (radius 2) on its top edge x = 10, with a second object to fillet (its top edge
// y = 0) and a kept edge (its top edge y = 10): the edges lost are sick, the others not; with
// propagation 4 no object to fillet is.
TEST_F(FilletUnresolvedInputs, TheInputsThatNoLongerResolveAreSick) {
  const struct {
    const char* what;
    bool lostObject, lostKept;
    int propagation;
  } cases[] = {
      {"nothing lost", false, false, 0},       {"an object lost", true, false, 0},
      {"a kept edge lost", false, true, 0},    {"both lost", true, true, 0},
      {"both lost, propagation 4", true, true, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    filletfix::FilletScene t;
    ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var objects = t.Select(cube, {{10, 5, 10}, {5, 0, 10}});
    ZOVListValZOVISpecObject_var kept = t.Select(cube, {{5, 10, 10}});
    ZOVISpecObject_var fillet = t.Fillet(objects, 2.0, 0, &kept);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    if (c.propagation) ASSERT_EQ(S_OK, Edit(fillet)->SetPropagation(c.propagation));
    if (c.lostObject) Break(objects[2], cube);
    if (c.lostKept) Break(kept[1], cube);
    ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(&ReferenceLost);
    std::vector<ZOVSpecObject*> sick;
    EXPECT_EQ("MfBRepBroken", Update(fillet, sick));
    std::vector<ZOVSpecObject*> expected;
    if (c.lostObject && c.propagation != 4) expected.push_back(ZOVSpecObject::NativeOf(objects[2].get()));
    if (c.lostKept) expected.push_back(ZOVSpecObject::NativeOf(kept[1].get()));
    EXPECT_EQ(expected, sick);
    // Built for a caller: the caught error.
    double handed = 0;
    EXPECT_EQ("MfBRepBroken", padfix::ManagedBuildKey(fillet, handed));
    ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(nullptr);
  }
}

// A variable round whose radius point at y = 0 no longer resolves: that point is sick, the other not,
// whether the points are plain vertices, vertices on a free border or vertices of a wire.
TEST_F(FilletUnresolvedInputs, ALostRadiusPointIsSick) {
  for (int kind : {MfBRepKindFvertex, MfBRepKindBorderFvertex, MfBRepKindWireFvertex}) {
    for (bool lost : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << (lost ? ", lost" : ""));
      filletfix::FilletScene t;
      ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
      ZOVISpecObject_var fillet = VariableFillet(t, cube, kind);
      ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
      EXPECT_NEAR(1000 - filletfix::LinearRemoved(10, 1, 2), padfix::Volume(padfix::BodyOut(fillet)), 1e-2);
      std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
      ASSERT_EQ(2, points->Size());
      if (lost) Break((*points)[1], cube);
      ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(&ReferenceLost);
      std::vector<ZOVSpecObject*> sick;
      EXPECT_EQ("MfBRepBroken", Update(fillet, sick));
      std::vector<ZOVSpecObject*> expected;
      if (lost) expected.push_back(ZOVSpecObject::NativeOf((*points)[1].get()));
      EXPECT_EQ(expected, sick);
      ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(nullptr);
    }
  }
}

// The check of a variable round's radius points walks them in order up to a radius standing nowhere
// ("PrtInt3", 0x20003); a border vertex that no longer resolves ends the walk before it. A vertex of
// another kind, lost or not, and a border vertex that resolves are passed over.
TEST_F(FilletUnresolvedInputs, TheRadiusPointWalkStopsAtALostBorderVertex) {
  const struct {
    const char* what;
    int kind;
    bool lost;
    bool stops;
  } cases[] = {
      {"a border vertex lost", MfBRepKindBorderFvertex, true, true},
      {"a border vertex that resolves", MfBRepKindBorderFvertex, false, false},
      {"a wire vertex lost", MfBRepKindWireFvertex, true, false},
      {"a plain vertex lost", MfBRepKindFvertex, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    filletfix::FilletScene t;
    ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = VariableFillet(t, cube, c.kind);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
    ASSERT_EQ(2, points->Size());
    if (c.lost) Break((*points)[1], cube);
    // A radius standing nowhere: an empty entry after the points.
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(fillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    ZOVISpecObject_var var;
    for (int i = 1; i <= ribbons.Size(); ++i)
      if (ZOVIPrtVarEdgeRibbon_var(ribbons[i].get())) var = ribbons[i];
    ASSERT_TRUE(var != NULL_var);
    ZOVISpecObject_var radius = t._part.PartFactory()->CreateFilletRadius();
    ZOVISpecAttrAccess_var(var.get())->SetSpecObject(ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList(), radius.get(), 0);
    points.reset(Edit(fillet)->GetRadiusPoints());
    ASSERT_EQ(3, points->Size());
    ASSERT_TRUE((*points)[3] == NULL_var);
    padfix::Failure f = padfix::UpdateFailure(fillet);
    if (c.stops) {
      EXPECT_NE("PrtInt3", f.key);
    } else {
      EXPECT_EQ("PrtInt3", f.key);
      EXPECT_EQ(0x20003, f.id);
    }
  }
}

// A round the operator refuses (radius 11 on a 10 mm cube whose top edge x = 10 a chamfer took) of the
// chamfer's bottom edge y = 0 and of an edge not resolving in the chamfer: a bad edge when it is no
// sharp edge where it was picked either ("PrtFilletInp1", it sick), not when it is the cube's sharp
// edge the chamfer took (the operator's refusal).
TEST_F(FilletUnresolvedInputs, ALostEdgeIsBadUnlessSharpWhereItWasPicked) {
  const struct {
    const char* what;
    bool sharpInCube;
    std::string key;
  } cases[] = {{"an edge selecting nothing", false, "PrtFilletInp1"},
               {"the cube's edge the chamfer took", true, "TopOpInFilletNotMade"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    filletfix::FilletScene t;
    ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var top = t.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var chamfer = t._part.PartFactory()->CreateChamfer(&top, 0, 0, 2.0, 2.0, 0, ZOVISpecObject_var(), 0);
    ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
    ZOVListValZOVISpecObject_var objects = t.Select(chamfer, {{5, 0, 0}});
    ZOVListValZOVISpecObject_var lost = t.Select(cube, {{10, 5, 10}});
    if (!c.sharpInCube) Break(lost[1], cube);
    ZOVIMfRedge_var edge(lost[1].get());
    ASSERT_NE(MfBRepValid, edge->GetStatus(chamfer));
    EXPECT_EQ(c.sharpInCube ? 1 : -1, edge->IsSharp(ZOVIGeometricalElement_var()));
    objects.Append(lost[1]);
    ZOVISpecObject_var fillet = t.Fillet(objects, 11.0);
    std::vector<ZOVSpecObject*> sick;
    EXPECT_EQ(c.key, Update(fillet, sick));
    if (!c.sharpInCube) EXPECT_EQ(std::vector<ZOVSpecObject*>{ZOVSpecObject::NativeOf(lost[1].get())}, sick);
  }
}

// At the current level an object to fillet that the input no longer holds stops the build
// ("PrtFilletInp44"), also when it still resolves in the feature it was picked in: the cube's top edge
// a chamfer took, given with the chamfer's bottom edge, is not silently left sharp.
TEST(FilletObjectsCheck, AnEdgeTheInputNoLongerHoldsStopsTheRound) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    filletfix::FilletScene t;
    ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var top = t.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var chamfer = t._part.PartFactory()->CreateChamfer(&top, 0, 0, 2.0, 2.0, 0, ZOVISpecObject_var(), 0);
    ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
    ZOVListValZOVISpecObject_var objects = t.Select(chamfer, {{5, 0, 0}});
    if (taken) objects.Append(t.Select(cube, {{10, 5, 10}})[1]);
    ZOVISpecObject_var fillet = t.Fillet(objects, 1.0);
    EXPECT_EQ(taken ? "PrtFilletInp44" : "", padfix::UpdateFailure(fillet).key);
    // Refused, the chamfer's body stays; made, the bottom edge is rounded (radius 1 along 10).
    const double rounded = 980 - (1 - filletfix::kPi / 4) * 10;
    EXPECT_NEAR(taken ? 980 : rounded, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
  }
}

}  // namespace
