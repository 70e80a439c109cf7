// The options and small slots of an edge fillet (modes, spine, flags, blend-vertex list, part
// defaults), the ribbon layouts of its creation, and the input checks of its build.
#include <memory>

#include "FilletFixture.h"
#include "ZOVIPad.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVTopData.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"

using filletfix::A;

namespace {

class FilletOptions : public filletfix::FilletPart {
 protected:
  static ZOVListValZOVISpecObject_var RibbonsOf(const ZOVISpecObject_var& iFillet) {
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(iFillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    return ribbons;
  }
  static int Count(ZOVListValZOVISpecObject_var* iList) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> owned(iList);
    return owned ? owned->Size() : -1;
  }
  static double ConicRatio(const ZOVISpecObject_var& iFillet) {
    ZOVISpecObject_var parm =
        ZOVISpecAttrAccess_var(iFillet.get())->GetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletConicRatio());
    ZOVIParmAsStored_var stored(parm.get());
    return stored ? stored->ValueStored() : -1.0;
  }
  static int ConicMode(const ZOVISpecObject_var& iFillet) {
    int mode = -1;
    ZOVIPrtEdgeFillet_var(iFillet.get())->GetConicMode(&mode);
    return mode;
  }
};

TEST_F(FilletOptions, ANewFilletCarriesItsModesAndTheirRanges) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIEdgeFillet_var edit = Edit(fillet);
  // The creation adds the transitional corner mode as an integer attribute holding 1.
  ZOVISpecAttribute_var corner = fillet->GetAttribute(strTransitionalCornerMode);
  ASSERT_TRUE(corner != NULL_var);
  EXPECT_EQ(tk_integer, corner->GetKind());
  EXPECT_EQ(1, edit->GetTransitionalCornerMode());
  edit->SetTransitionalCornerMode(3);
  edit->SetTransitionalCornerMode(4);
  edit->SetTransitionalCornerMode(-1);
  EXPECT_EQ(3, edit->GetTransitionalCornerMode());
  edit->SetTransitionalCornerMode(0);
  EXPECT_EQ(0, edit->GetTransitionalCornerMode());
  // Boundaries relimitation: 1 until set, 0 to 5 kept, anything else ignored.
  EXPECT_EQ(1, edit->GetBoundariesRelimitationMode());
  edit->SetBoundariesRelimitationMode(4);
  edit->SetBoundariesRelimitationMode(6);
  edit->SetBoundariesRelimitationMode(-1);
  EXPECT_EQ(4, edit->GetBoundariesRelimitationMode());
  // Cliff-edge mode 1 from the creation; any non-zero flag writes 1, zero writes 0.
  int cliff = -1;
  EXPECT_EQ(S_OK, edit->GetCliffEdgeMode(cliff));
  EXPECT_EQ(1, cliff);
  EXPECT_EQ(S_OK, edit->SetCliffEdgeMode(0));
  EXPECT_EQ(S_OK, edit->GetCliffEdgeMode(cliff));
  EXPECT_EQ(0, cliff);
  EXPECT_EQ(S_OK, edit->SetCliffEdgeMode(2));
  EXPECT_EQ(S_OK, edit->GetCliffEdgeMode(cliff));
  EXPECT_EQ(1, cliff);
  int trim = -1;
  EXPECT_EQ(S_OK, edit->GetTrimRibbonMode(trim));
  EXPECT_EQ(0, trim);
  EXPECT_EQ(S_OK, edit->SetTrimRibbonMode(1));
  EXPECT_EQ(S_OK, edit->GetTrimRibbonMode(trim));
  EXPECT_EQ(1, trim);
  // The options from the part's defaults: circular section, ratio 0.5.
  EXPECT_EQ(0, ConicMode(fillet));
  EXPECT_NEAR(0.5, ConicRatio(fillet), 1e-12);
  // None of this changes the round.
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

TEST_F(FilletOptions, ModeAttributesReadTheirDefaultOutsideTheirRangeAndWithoutValue) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIEdgeFillet_var edit = Edit(fillet);
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVISpecAttrKey* boundaries = ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode();
  ZOVISpecAttrKey* trim = ZOVKeySetPym::GetKeyFilletTrimSupportMode();
  ZOVISpecAttrKey* corner = access->GetAttrKey(strTransitionalCornerMode);
  auto trimRead = [&] {
    int mode = -1;
    EXPECT_EQ(S_OK, edit->GetTrimSupportMode(mode));
    return mode;
  };
  // Stored values as read back.
  struct Case {
    int stored, boundaries, trim, corner;
  };
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 1, 1, 1}, Case{3, 3, 1, 3}, Case{4, 4, 1, 1}, Case{5, 5, 1, 1},
                        Case{6, 1, 1, 1}, Case{-1, 1, 1, 1}}) {
    SCOPED_TRACE(c.stored);
    for (ZOVISpecAttrKey* key : {boundaries, trim, corner}) access->SetInteger(key, c.stored);
    EXPECT_EQ(c.boundaries, edit->GetBoundariesRelimitationMode());
    EXPECT_EQ(c.trim, trimRead());
    EXPECT_EQ(c.corner, edit->GetTransitionalCornerMode());
  }
  // Writes out of range change nothing; the trim-support mode refuses them.
  access->SetInteger(trim, 0);
  access->SetInteger(boundaries, 2);
  edit->SetBoundariesRelimitationMode(6);
  edit->SetBoundariesRelimitationMode(-1);
  EXPECT_EQ(2, edit->GetBoundariesRelimitationMode());
  EXPECT_EQ(E_FAIL, edit->SetTrimSupportMode(2));
  EXPECT_EQ(E_FAIL, edit->SetTrimSupportMode(-1));
  EXPECT_EQ(0, access->GetInteger(trim));
  // Attributes holding no value read 1; a fillet's own attributes take a write even then.
  for (ZOVISpecAttrKey* key : {boundaries, trim, corner}) access->UnsetAttributeValue(key);
  EXPECT_EQ(1, edit->GetBoundariesRelimitationMode());
  EXPECT_EQ(1, trimRead());
  EXPECT_EQ(1, edit->GetTransitionalCornerMode());
  EXPECT_EQ(S_OK, edit->SetTrimSupportMode(0));
  edit->SetBoundariesRelimitationMode(0);
  edit->SetTransitionalCornerMode(2);
  EXPECT_EQ(0, trimRead());
  EXPECT_EQ(0, edit->GetBoundariesRelimitationMode());
  EXPECT_EQ(2, edit->GetTransitionalCornerMode());
  // The workshop: any integer, both operations S_OK.
  int workshop = 0;
  EXPECT_EQ(S_OK, edit->SetFilletWorkShop(-7));
  EXPECT_EQ(S_OK, edit->GetFilletWorkShop(workshop));
  EXPECT_EQ(-7, workshop);
}

TEST_F(FilletOptions, TheConicRatioParameterIsMadeOnceUnderItsKey) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletConicRatio();
  ASSERT_EQ(0, ext->CreateConicParameters());
  ZOVISpecObject_var first = access->GetSpecObject(key);
  ASSERT_TRUE(first != NULL_var);
  EXPECT_EQ(0, ext->CreateConicParameters());  // a second call changes nothing
  EXPECT_TRUE(access->GetSpecObject(key).get() == first.get());
  // Without one, a new ratio of 0.5 under the key and the fillet, its mode attribute declared.
  access->UnsetAttributeValue(key);
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyEdgeFilletConicMode());
  ASSERT_EQ(0, ext->CreateConicParameters());
  ZOVISpecObject_var made = access->GetSpecObject(key);
  ASSERT_TRUE(made != NULL_var);
  EXPECT_TRUE(made.get() != first.get());
  EXPECT_TRUE(made->GetFather().get() == fillet.get());
  EXPECT_NEAR(0.5, ConicRatio(fillet), 1e-12);
  EXPECT_EQ(0, ZOVIVogParm_var(made.get())->GetAccessLevel());
  EXPECT_TRUE(access->HasAttribute(ZOVKeySetPym::GetKeyEdgeFilletConicMode()));
}

TEST_F(FilletOptions, TheNextFilletStartsFromThePartsConicDefaults) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var first = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext(first.get());
  int preset = 7;
  ext->GetDefaultConicMode(preset);
  EXPECT_EQ(7, preset);  // no default yet: the value stays
  ASSERT_EQ(S_OK, ext->SetDefaultConicMode(InArg(1)));
  ASSERT_EQ(S_OK, ext->SetDefaultConicParameter(InArg(0.3)));
  ZOVISpecObject_var second = Fillet(Select(cube, {{0, 5, 10}}), 2.0);
  EXPECT_EQ(1, ConicMode(second));
  EXPECT_NEAR(0.3, ConicRatio(second), 1e-12);
  EXPECT_EQ(0, ConicMode(first));
}

TEST_F(FilletOptions, SectionModesRefuseValuesOtherThanZeroAndOne) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ASSERT_EQ(S_OK, ext->SetChordalMode(InArg(1)));
  for (int bad : {2, -1}) {
    EXPECT_EQ(E_FAIL, ext->SetChordalMode(InArg(int(bad)))) << bad;
    int mode = 0;
    EXPECT_EQ(S_OK, ext->GetChordalMode(&mode)) << bad;
    EXPECT_EQ(1, mode) << bad;
    int conic = bad;
    EXPECT_EQ(E_FAIL, ext->SetConicMode(&conic)) << bad;
    EXPECT_EQ(0, ConicMode(fillet)) << bad;
  }
  // The conic ratio can be changed by the user only while the section is conic.
  ZOVIVogParm_var ratio(
      ZOVISpecAttrAccess_var(fillet.get())->GetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletConicRatio()).get());
  ASSERT_TRUE(ratio != NULL_var);
  int mode = 1;
  ASSERT_EQ(S_OK, ext->SetConicMode(&mode));
  EXPECT_EQ(ZOVVogAccessReadWrite, ratio->GetAccessLevel());
  mode = 0;
  ASSERT_EQ(S_OK, ext->SetConicMode(&mode));
  EXPECT_EQ(ZOVVogAccessLocked, ratio->GetAccessLevel());
}

TEST_F(FilletOptions, TheVariableFilletValidationIsKeptInBitsAndReadsTheOlderForm) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletVarFilletValidation();
  const auto stored = [&] {
    int v = 0;
    access->GetIntegerValue(key, v);
    return v;
  };
  struct Case {
    int request, written, read;
  } cases[] = {{-99, 2, -99}, {1, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    ext->SetVarFilletValidation(InArg(int(c.request)));
    EXPECT_EQ(c.written, stored()) << c.request;
    EXPECT_EQ(c.read, ext->GetVarFilletValidation()) << c.request;
  }
  ext->SetVarFilletValidation(InArg(1));
  ext->SetVarFilletValidation(InArg(5));  // no such state: nothing written
  EXPECT_EQ(1, stored());
  // The older -99 reads as -99, is rewritten in the bit form first, and takes a state next time.
  access->SetInteger(key, -99);
  EXPECT_EQ(-99, ext->GetVarFilletValidation());
  ext->SetVarFilletValidation(InArg(1));
  EXPECT_EQ(2, stored());
  EXPECT_EQ(-99, ext->GetVarFilletValidation());
  ext->SetVarFilletValidation(InArg(1));
  EXPECT_EQ(1, stored());
  EXPECT_EQ(1, ext->GetVarFilletValidation());
  // A build rewrites an older -99 in the bit form and leaves other states alone.
  for (int older : {-99, 1, 0}) {
    SCOPED_TRACE(older);
    access->SetInteger(key, older);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_EQ(older == -99 ? 2 : older, stored());
    ZOVIPad_var(cube.get())->SetEndLength(older == 1 ? 11 : 10);
  }
}

TEST_F(FilletOptions, TheOlderStorageAnswersAloneUntilAnElementIsAdded) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIEdgeFillet_var edit = Edit(fillet);
  ZOVListValZOVISpecObject_var faces = Select(cube, {{5, 5, 0}, {0, 5, 5}}, 2);
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVISpecAttrKey* older = ZOVKeySetPym::GetKeyFilletLimitingList();
  access->SetSpecObject(older, faces[1].get(), 0);
  access->SetSpecObject(older, faces[2].get(), 0);
  // The orientation list alone edits nothing until the older storage holds an orientation.
  ZOVISpecAttrKey* sides = ZOVKeySetPym::GetKeyFilletOrientationList();
  edit->AddOrientation(1);
  EXPECT_EQ(0, access->GetListSize(sides));
  access->SetInteger(sides, 1, 0);
  edit->AddOrientation(0);
  EXPECT_EQ(2, Count(edit->GetLimitingElements()));
  std::unique_ptr<ZOVRawCollint> orientations(edit->GetOrientations());
  ASSERT_EQ(2, orientations->Size());
  EXPECT_EQ(1, (*orientations)[1]);
  EXPECT_EQ(0, (*orientations)[2]);
  edit->RemoveOrientation(3);
  EXPECT_EQ(2, access->GetListSize(sides));
  edit->SetLimitingElementOrientation(2, 1);
  // Past the older orientations nothing is appended.
  edit->SetLimitingElementOrientation(3, 1);
  EXPECT_EQ(2, access->GetListSize(sides));
  // Removing an older element leaves its orientation to RemoveOrientation.
  edit->RemoveLimitingElement(2);
  EXPECT_EQ(1, Count(edit->GetLimitingElements()));
  orientations.reset(edit->GetOrientations());
  ASSERT_EQ(2, orientations->Size());
  EXPECT_EQ(1, (*orientations)[2]);
  edit->RemoveOrientation(2);
  EXPECT_EQ(1, access->GetListSize(sides));
  // Lists of different lengths are not paired into sub-features; the added element is.
  edit->AddOrientation(0);
  EXPECT_EQ(2, access->GetListSize(sides));
  edit->AddLimitingElement(faces[1]);
  EXPECT_EQ(1, access->GetListSize(ZOVKeySetPym::GetKeyFilletFilletLimitingElementList()));
  EXPECT_EQ(1, access->GetListSize(older));
}

TEST_F(FilletOptions, SpineKeptEdgesAndBlendVertexSlotsGoThroughTheFirstRibbon) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var keep = Select(cube, {{0, 5, 0}});
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0, 0, &keep);
  ZOVIEdgeFillet_var edit = Edit(fillet);
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  ASSERT_GE(ribbons.Size(), 1);
  ZOVIPrtEdgeRibbon_var first(ribbons[1].get());

  // Kept edges replaced.
  EXPECT_EQ(1, Count(edit->GetKeepEdges()));
  ZOVListValZOVISpecObject_var other = Select(cube, {{5, 10, 0}});
  ASSERT_EQ(S_OK, edit->SetKeepEdges(other));
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(edit->GetKeepEdges());
  ASSERT_EQ(1, kept->Size());
  EXPECT_TRUE(ZOVPrtSameBRep((*kept)[1], other[1]));
  ASSERT_EQ(S_OK, edit->SetKeepEdges(ZOVListValZOVISpecObject_var()));
  EXPECT_EQ(0, Count(edit->GetKeepEdges()));

  // A bitangent fillet rounds by its radius points and needs its spine: the build fails without one
  // and the part keeps the cube.
  ZOVISpecObject_var none;
  edit->AddRadiusPoint(ZOVBaseUnknown_var(Select(cube, {{10, 0, 10}}, 0)[1].get()), 2.0, none);
  edit->AddRadiusPoint(ZOVBaseUnknown_var(Select(cube, {{10, 10, 10}}, 0)[1].get()), 2.0, none);
  ZOVISpecObject_var spine;
  EXPECT_EQ(S_OK, edit->GetSpine(spine));
  EXPECT_TRUE(spine == NULL_var);
  // Written unchecked: a stored 2 reads as 0 and builds as a plain fillet would.
  EXPECT_EQ(S_OK, edit->SetBitangencyType(2));
  int stored = -1;
  ZOVISpecAttrAccess_var(fillet.get())->GetIntegerValue(ZOVKeySetPym::GetKeyEdgeFilletBitangencyType(), stored);
  EXPECT_EQ(2, stored);
  int bitangency = -1;
  EXPECT_EQ(S_OK, edit->GetBitangencyType(bitangency));
  EXPECT_EQ(0, bitangency);
  ASSERT_EQ(S_OK, edit->SetBitangencyType(1));
  padfix::Failure f = padfix::UpdateFailure(fillet);
  EXPECT_EQ("PrtInt3", f.key);
  EXPECT_EQ(0x20003, f.id);
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
  ZOVISpecObject_var wire = Select(cube, {{10, 0, 5}})[1];
  ASSERT_EQ(S_OK, edit->SetSpine(wire));
  EXPECT_EQ(S_OK, edit->GetSpine(spine));
  EXPECT_TRUE(spine.get() == wire.get());
  EXPECT_TRUE(first->GetSpine().get() == wire.get());
  EXPECT_EQ(wire->GetFather().get(), ribbons[1].get());
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-3);
  ASSERT_EQ(S_OK, edit->SetSpine(ZOVISpecObject_var()));
  EXPECT_TRUE(first->GetSpine() == NULL_var);
  EXPECT_TRUE(wire->GetFather() == NULL_var);

  // No blend vertex yet: nothing to remove.
  ZOVListValZOVISpecObject_var vertices;
  EXPECT_EQ(S_OK, edit->GetBlendVertices(vertices));
  EXPECT_EQ(0, vertices.Size());
  EXPECT_EQ(0, edit->GetBlendVertexCount());
  EXPECT_EQ(S_OK, edit->RemoveBlendVertex(ribbons[1]));
  EXPECT_EQ(S_OK, edit->RemoveBlendVertex(ZOVISpecObject_var()));
}

// A kept edge listed twice on a ribbon loses its first entry only, and stays aggregated while listed.
TEST_F(FilletOptions, AKeptEdgeListedTwiceLosesOneEntryPerRemoval) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  ASSERT_GE(ribbons.Size(), 1);
  ZOVIPrtEdgeRibbon_var first(ribbons[1].get());
  ZOVListValZOVISpecObject_var keep = Select(cube, {{0, 5, 0}});
  ZOVListValZOVISpecObject_var twice;
  twice.Append(keep[1]);
  twice.Append(keep[1]);
  first->AddKeepEdges(twice);
  ASSERT_EQ(2, Count(first->GetKeepEdges()));
  ZOVIDescendants_var children(ribbons[1].get());
  first->RemoveKeepEdges(keep);
  EXPECT_EQ(1, Count(first->GetKeepEdges()));
  EXPECT_GT(children->GetPosition(keep[1].get()), 0);
  first->RemoveKeepEdges(keep);
  EXPECT_EQ(0, Count(first->GetKeepEdges()));
  EXPECT_EQ(0, children->GetPosition(keep[1].get()));
}

TEST_F(FilletOptions, TheOldRibbonLayoutMakesOneRibbonPerElement) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edges = Select(cube, {{10, 5, 10}, {0, 5, 10}, {5, 0, 0}});
  ZOVListValZOVISpecObject_var keep = Select(cube, {{0, 5, 0}});
  ZOVISpecObject_var fillet;
  {
    ZOVPrtSwitchOverride old("force_old_fillet_ribbon", 1);
    fillet = Fillet(edges, 2.0, 0, &keep);
  }
  ASSERT_TRUE(fillet != NULL_var);
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  ASSERT_EQ(3, ribbons.Size());
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    ZOVIPrtCstEdgeRibbon_var ribbon(ribbons[i].get());
    ASSERT_TRUE(ribbon != NULL_var);
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
    ASSERT_EQ(1, objects->Size());
    EXPECT_TRUE((*objects)[1].get() == edges[i].get());
    // Only the first carries the kept edges; every ribbon answers the first's radius.
    EXPECT_NEAR(2.0, ribbon->GetRadius(), 1e-12);
    ZOVISpecAttrAccess_var access(ribbons[i].get());
    ZOVISpecAttrKey* keyKeep = ZOVKeySetPym::GetKeyEdgeRibbonKeepEdgeList();
    EXPECT_EQ(i == 1 ? 1 : 0, access->HasAttribute(keyKeep) ? access->GetListSize(keyKeep) : 0);
  }
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* body = padfix::BodyOut(fillet);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(1000 - 30 * A(2), padfix::Volume(body), 1e-4);
}

// The inputs checked before the operator runs: each failure keeps the part's previous result.
TEST_F(FilletOptions, InactiveElementsAndEmptyRadiusPointsFailBeforeTheOperator) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISketchFactory_var sketcher(static_cast<ZOVIContainer*>(_part.Container()));
  ZOVISketch_var datum = sketcher->CreateSketch(ZOVMathPoint(3, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
  ZOVIMechanicalProperties_var datumProperties(datum.get());
  ASSERT_TRUE(datumProperties != NULL_var);

  {
    SCOPED_TRACE("inactive parting element");
    ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
    ZOVISpecAttribute_var parting = fillet->AddAttribute("Parting", tk_specobject, sp_IN);
    ASSERT_TRUE(parting != NULL_var);
    parting->SetSpecObject(datum.get());
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
    datumProperties->Deactivate();
    padfix::Failure f = padfix::UpdateFailure(fillet);
    datumProperties->Activate();
    EXPECT_EQ("PrtInp1", f.key);
    EXPECT_EQ(0x20001, f.id);
    EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
  }
  {
    SCOPED_TRACE("radius object standing nowhere");
    ZOVListValZOVISpecObject_var edge = Select(cube, {{0, 5, 10}});
    ZOVISpecObject_var fillet = _part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
    ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
    ZOVISpecObject_var var;
    for (int i = 1; i <= ribbons.Size(); ++i)
      if (ZOVIPrtVarEdgeRibbon_var(ribbons[i].get())) var = ribbons[i];
    ASSERT_TRUE(var != NULL_var);
    ZOVISpecObject_var radius = _part.PartFactory()->CreateFilletRadius();
    ASSERT_TRUE(radius != NULL_var);
    ZOVISpecAttrAccess_var(var.get())->SetSpecObject(ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList(), radius.get(), 0);
    padfix::Failure f = padfix::UpdateFailure(fillet);
    EXPECT_EQ("PrtInt3", f.key);
    EXPECT_EQ(0x20003, f.id);
  }
}

}  // namespace

namespace {

// The parting element: a plane the fillet is kept on the normal side of, the edge sharp beyond.
TEST_F(FilletOptions, ThePartingElementKeepsTheFilletOnItsNormalSide) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ZOVISketchFactory_var sketcher(static_cast<ZOVIContainer*>(_part.Container()));
  ZOVISketch_var datum = sketcher->CreateSketch(ZOVMathPoint(3, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
  ZOVISpecObject_var plane;
  ASSERT_TRUE(SUCCEEDED(datum->GetPlaneElement(plane)) && plane != NULL_var);
  ZOVISpecObject_var held;
  EXPECT_EQ(S_OK, ext->GetParting(held));
  EXPECT_TRUE(held == NULL_var);
  ASSERT_EQ(S_OK, ext->SetParting(plane));
  EXPECT_EQ(S_OK, ext->GetParting(held));
  EXPECT_TRUE(held.get() == plane.get());
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* body = padfix::BodyOut(fillet);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(1000 - 7 * A(2), padfix::Volume(body), 1e-3);
  // An edge of the cube gives a wire body, which parts nothing: the operator refuses it rather than
  // rounding the whole edge, and the parted result stays.
  ASSERT_EQ(S_OK, ext->SetParting(Select(cube, {{10, 5, 0}})[1]));
  EXPECT_EQ("TopOpInFilletNotMade", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 7 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-3);
  // An element that gives no body fails the build rather than being ignored.
  ASSERT_EQ(S_OK, ext->SetParting(ZOVMfCreateBRep(cube.get(), ZOVUnicodeString("Edge:(NoSuchEdge)"), MfBRepKindRedge)));
  EXPECT_EQ("PrtInp1", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 7 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-3);
  ASSERT_EQ(S_OK, ext->SetParting(ZOVISpecObject_var()));
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

}  // namespace

// A ribbon takes off its fillet the limiting points standing on the edges given, whatever their
// positions; other limits stay.
TEST_F(FilletOptions, LimitingPointsOnRemovedEdgesGo) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edges = Select(cube, {{10, 5, 10}, {5, 10, 10}, {0, 5, 10}});
  ZOVISpecObject_var fillet = Fillet(edges, 1.0);
  ZOVIEdgeFillet_var edit = Edit(fillet);
  edit->AddLimitingElement(ZOVMfCreatePointOnEdge(edges[1], 0.5));
  edit->AddLimitingElement(Select(cube, {{5, 5, 0}}, 2)[1]);
  edit->AddLimitingElement(ZOVMfCreatePointOnEdge(edges[2], 0.3));
  edit->AddLimitingElement(ZOVMfCreatePointOnEdge(edges[3], 0.3));
  ASSERT_EQ(4, Count(edit->GetLimitingElements()));
  ZOVListValZOVISpecObject_var ribbons;
  ZOVISpecAttrAccess_var(fillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
  ASSERT_GE(ribbons.Size(), 1);
  ZOVListValZOVISpecObject_var gone;
  gone.Append(edges[1]);
  gone.Append(edges[2]);
  ZOVIPrtEdgeRibbon_var(ribbons[1].get())->RemoveLimitingElementsOnEdges(gone);
  std::unique_ptr<ZOVListValZOVISpecObject_var> left(edit->GetLimitingElements());
  ASSERT_EQ(2, left->Size());
  EXPECT_FALSE(ZOVIMfPointOnEdge_var((*left)[1].get()));
  EXPECT_TRUE(ZOVIMfPointOnEdge_var((*left)[2].get()));
}

TEST_F(FilletOptions, TheTreeShowsInputsHidesBookkeepingAndClassifiesRadiiAndRibbons) {
  auto code = [](const ZOVISpecObject_var& iFillet, const ZOVBaseUnknown_var& iChild) {
    ZOVISpecVisibleChild_var visible(iFillet.get());
    int c = -1;
    HRESULT rc = visible ? visible->GetChildVisibility(0, iChild, c) : E_FAIL;
    return rc == S_OK ? c : -1;
  };
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
  ZOVISpecObject_var constant = Fillet(edge, 2.0);
  double ratio = 0.3;
  ZOVIPrtEdgeFillet_var(constant.get())->SetConicRatio(&ratio);
  ZOVISpecObject_var point = ZOVMfCreatePointOnEdge(edge[1], 0.5);
  Edit(constant)->AddLimitingElement(point);
  ZOVListValZOVISpecObject_var ribbons;
  ZOVISpecAttrAccess_var(constant.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
  ASSERT_GE(ribbons.Size(), 1);
  ZOVISpecObject_var conicRatio =
      ZOVISpecAttrAccess_var(constant.get())->GetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletConicRatio());
  ASSERT_TRUE(conicRatio != NULL_var);
  ZOVISpecObject_var limiting =
      ZOVISpecAttrAccess_var(constant.get())->GetSpecObject(ZOVKeySetPym::GetKeyFilletFilletLimitingElementList(), 1);
  ASSERT_TRUE(limiting != NULL_var);

  filletfix::FilletScene other;
  ZOVISpecObject_var otherCube = other.Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var otherEdge = other.Select(otherCube, {{10, 5, 10}});
  ZOVISpecObject_var variable = other._part.PartFactory()->CreateSolidFillet(&otherEdge, 0, 1, ZOVISpecObject_var());
  ZOVListValZOVISpecObject_var ends = other.Select(otherCube, {{10, 0, 10}}, 0);
  ZOVISpecObject_var none;
  Edit(variable)->AddRadiusPoint(ZOVBaseUnknown_var(ends[1].get()), 2.0, none);
  ZOVListValZOVISpecObject_var varRibbons;
  ZOVISpecAttrAccess_var(variable.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), varRibbons);
  ASSERT_GE(varRibbons.Size(), 1);

  struct Case {
    const char* what;
    ZOVISpecObject_var fillet;
    ZOVBaseUnknown_var child;
    int code;
  };
  const Case cases[] = {
      {"a B-rep input", constant, ZOVBaseUnknown_var(edge[1].get()), 1},
      {"the conic ratio", constant, ZOVBaseUnknown_var(conicRatio.get()), 0},
      {"a limiting point", constant, ZOVBaseUnknown_var(point.get()), 1},  // a point-on-edge reference shows
      {"a limiting-element sub-feature", constant, ZOVBaseUnknown_var(limiting.get()), 0},
      {"the ribbon of a constant fillet", constant, ZOVBaseUnknown_var(ribbons[1].get()), 2},
      {"the ribbon of a variable fillet", variable, ZOVBaseUnknown_var(varRibbons[1].get()), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.code, code(c.fillet, c.child)) << c.what;
  EXPECT_EQ(-1, code(constant, NULL_var));
}

TEST_F(FilletOptions, TheDefaultRadiusIsThePartsAndTheMarginAFifthMore) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVIPrtEdgeFillet_var first(Fillet(Select(cube, {{10, 5, 10}}), 2.0).get());
  ZOVIPrtEdgeFillet_var second(Fillet(Select(cube, {{0, 5, 10}}), 2.0).get());
  ASSERT_TRUE(first != NULL_var && second != NULL_var);
  EXPECT_DOUBLE_EQ(5.0, first->GetDefaultRadius());  // none held: 5 at the model's scale
  EXPECT_DOUBLE_EQ(6.0, first->GetDefaultRadiusWithMargin());
  first->SetDefaultRadius(3.0);
  EXPECT_DOUBLE_EQ(3.0, second->GetDefaultRadius());  // one default for the part
  EXPECT_DOUBLE_EQ(1.2 * 3.0, second->GetDefaultRadiusWithMargin());
}

TEST_F(FilletOptions, TheFailureGeometryStateIsTheFailureReasonsField) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  int state = -1;
  EXPECT_EQ(0, ext->GetFailureGeometryState(state));
  EXPECT_EQ(0, state);
  int two = 2;
  EXPECT_EQ(2, ext->SetFailureGeometryState(&two));
  EXPECT_EQ(2, ext->GetFailureGeometryState(state));
  EXPECT_EQ(2, state);
  EXPECT_EQ(2, FailureReason(fillet));
  EXPECT_EQ(2, ext->SetFailureGeometryState(nullptr));  // nothing given: unchanged
}

TEST_F(FilletOptions, RadiusParametersAreListedByTheirNameBeforeTheDotAndRemovedByTheWholeName) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ZOVIDescendants_var children(fillet.get());
  ZOVIVogParmFactory_var parms(fillet->GetFeatContainer().get());
  ASSERT_TRUE(children != NULL_var && parms != NULL_var);
  EXPECT_EQ(0, ext->GetRadiusParameters().Size());  // the radius is the ribbon's
  for (const char* name : {"Radius", "Other", "Radius.2", "ChordalLength", "Radius2", ".Radius"})
    children->AddChild(ZOVISpecObject_var(parms->CreateLength(name, 1.0).get()).get());
  ZOVListValZOVISpecObject_var listed = ext->GetRadiusParameters();
  std::vector<std::string> names;
  for (const ZOVISpecObject_var& p : listed) names.push_back(p->GetName().str());
  EXPECT_EQ((std::vector<std::string>{"Radius", "Radius.2", "ChordalLength"}), names);
  ext->RemoveRadiusParameters();
  names.clear();
  for (const ZOVISpecObject_var& p : ext->GetRadiusParameters()) names.push_back(p->GetName().str());
  EXPECT_EQ((std::vector<std::string>{"Radius.2"}), names);
}

TEST_F(FilletOptions, TheRadiusParameterIsMadeOnceByTheModeAndReferencedByConstantPieces) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  auto stored = [](const ZOVIVogParm_var& iParm) {
    ZOVIParmAsStored_var value(iParm.get());
    return value ? value->ValueStored() : -1.0;
  };
  ZOVIVogParm_var radius = ext->GetRadiusParameter();
  ASSERT_TRUE(radius != NULL_var);
  EXPECT_EQ("Radius", radius->GetName().str());
  EXPECT_TRUE(ZOVISpecObject_var(radius.get())->GetFather().get() == fillet.get());
  EXPECT_NEAR(2.0, stored(radius), 1e-12);  // the fillet's radius
  EXPECT_TRUE(ext->GetRadiusParameter().get() == radius.get());  // found again, not made twice
  // Any radius parameter is found, whatever the chordal mode.
  ASSERT_EQ(S_OK, ext->SetChordalMode(InArg(1)));
  EXPECT_TRUE(ext->GetRadiusParameter().get() == radius.get());
  EXPECT_EQ(1, ext->GetRadiusParameters().Size());
  // A fillet without one in chordal mode makes the chordal length.
  ZOVISpecObject_var other = Fillet(Select(Box(20, 0, 30, 10, 10), {{30, 5, 10}}), 3.0);
  ZOVIPrtEdgeFillet_var otherExt(other.get());
  otherExt->RemoveRadiusParameters();
  ASSERT_EQ(S_OK, otherExt->SetChordalMode(InArg(1)));
  ZOVIVogParm_var chordal = otherExt->GetRadiusParameter();
  ASSERT_TRUE(chordal != NULL_var);
  EXPECT_EQ("ChordalLength", chordal->GetName().str());
  EXPECT_NEAR(3.0, stored(chordal), 1e-12);

  // Placing radius points makes the global parameter only when constant pieces are asked for, and
  // the first radius point then takes it over: none stays under the fillet.
  for (int pieces : {0, 1}) {
    SCOPED_TRACE(pieces);
    ZOVPrtSwitchOverride byPieces("prt_Constant_By_Pieces", pieces);
    filletfix::FilletScene scene;
    ZOVISpecObject_var variable = scene.LinearFillet(scene.Box(0, 0, 10, 10, 10), 1.0, 2.0);
    EXPECT_EQ(0, ZOVIPrtEdgeFillet_var(variable.get())->GetRadiusParameters().Size());
  }
}

TEST_F(FilletOptions, VariableRadiusObjectsComeWithTheirRibbons) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var ribbons;
  ZOVISpecObject_var variable = LinearFillet(cube, 1.0, 2.0);
  ZOVIPrtEdgeFillet_var constant(Fillet(Select(Box(20, 0, 30, 10, 10), {{30, 5, 10}}), 2.0).get());
  ASSERT_TRUE(constant != NULL_var);
  EXPECT_EQ(0, Count(constant->GetVariableRadiusObjects(ribbons)));
  EXPECT_EQ(0, ribbons.Size());
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(
      ZOVIPrtEdgeFillet_var(variable.get())->GetVariableRadiusObjects(ribbons));
  ASSERT_TRUE(points != nullptr);
  ASSERT_EQ(2, points->Size());
  for (const ZOVISpecObject_var& p : *points) EXPECT_TRUE(ZOVIPrtFilletRadius_var(p.get()) != NULL_var);
  ASSERT_EQ(2, ribbons.Size());
  EXPECT_TRUE(ribbons[1] == ribbons[2]);
  EXPECT_TRUE(ZOVIPrtVarEdgeRibbon_var(ribbons[1].get()) != NULL_var);
}

TEST_F(FilletOptions, TheEdgeFoundOnAnElementIsAFilletedEdgeLyingOnItsBody) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  auto result = [](const ZOVISpecObject_var& iPad) {
    return ZOVBaseUnknown_var(ZOVISpecAttrAccess_var(iPad.get())
                                  ->GetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT())
                                  .get());
  };
  ASSERT_TRUE(ZOVIGeometricalElement_var(result(cube).get()) != NULL_var);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ZOVTopData topData;
  ZOVEdge* edge = nullptr;
  EXPECT_EQ(0, ext->FindEdgeOnElement(result(cube), edge, &topData));
  ASSERT_NE(nullptr, edge);
  ZOVVertex *start = nullptr, *end = nullptr;
  edge->GetVertices(start, end);
  ASSERT_TRUE(start && end);
  for (ZOVVertex* v : {start, end}) {  // the edge x = 10, z = 10
    EXPECT_NEAR(10.0, v->GetMathPoint().GetX(), 1e-9);
    EXPECT_NEAR(10.0, v->GetMathPoint().GetZ(), 1e-9);
  }
  // A face reference is no geometrical element: the body it is searched in stands for it.
  ZOVISpecObject_var top = Select(cube, {{5, 5, 10}}, 2)[1];
  ASSERT_TRUE(ZOVIGeometricalElement_var(top.get()) == NULL_var);
  ZOVEdge* onFace = nullptr;
  EXPECT_EQ(0, ext->FindEdgeOnElement(ZOVBaseUnknown_var(top.get()), onFace, &topData));
  ASSERT_NE(nullptr, onFace);
  EXPECT_TRUE(onFace->IsSameCell(edge));
  onFace->Release();
  edge->Release();
  // Off the element's body (the round took the edge away), and with no element: nothing found.
  ZOVEdge* none = nullptr;
  EXPECT_EQ(0, ext->FindEdgeOnElement(result(fillet), none, &topData));
  EXPECT_EQ(0, ext->FindEdgeOnElement(ZOVBaseUnknown_var(), none, &topData));
  EXPECT_EQ(nullptr, none);
}

TEST_F(FilletOptions, RadiiDifferOnAChainOnlyBetweenPointsOnEdges) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var variable = LinearFillet(cube, 1.0, 2.0);  // radius points at vertices
  ZOVIPrtEdgeFillet_var ext(variable.get());
  ZOVBody_var body(padfix::BodyOut(cube));
  EXPECT_EQ(0, ext->HasDifferingRadiiOnChain(body));
  ZOVIPrtEdgeFillet_var constant(Fillet(Select(Box(20, 0, 30, 10, 10), {{30, 5, 10}}), 2.0).get());
  EXPECT_EQ(0, constant->HasDifferingRadiiOnChain(body));  // no radius points
}

// The variable ribbon of a radius point, and the objects a feature gives the fillet: its edges to
// fillet, its kept edges and its radius points each make the answer, another feature's none.
TEST_F(FilletOptions, ARadiusPointsRibbonAndTheObjectsTakenFromAFeature) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = LinearFillet(cube, 1.0, 3.0);
  ZOVIEdgeFillet_var edit = Edit(fillet);
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(edit->GetRadiusPoints());
  ASSERT_TRUE(points && points->Size() >= 1 && (*points)[1] != NULL_var);
  for (int i = 1; i <= points->Size(); ++i) {
    if (!(*points)[i]) continue;
    // The first of the fillet's variable ribbons that lists the point.
    ZOVISpecObject_var expected;
    for (int r = 1; !expected && r <= ribbons.Size(); ++r) {
      ZOVIPrtVarEdgeRibbon_var var(ribbons[r].get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> own(var ? var->GetRadiusPoints() : nullptr);
      for (int k = 1; own && k <= own->Size(); ++k)
        if ((*own)[k].get() == (*points)[i].get()) expected = ribbons[r];
    }
    ASSERT_TRUE(expected != NULL_var);
    EXPECT_EQ(expected.get(), edit->GetVariableRibbonOfPoint((*points)[i]).get());
  }
  // A point the fillet does not hold, and no point, have no ribbon.
  ZOVISpecObject_var elsewhere = Select(cube, {{0, 0, 0}}, 0)[1];
  EXPECT_TRUE(edit->GetVariableRibbonOfPoint(elsewhere) == NULL_var);
  EXPECT_TRUE(edit->GetVariableRibbonOfPoint(ZOVISpecObject_var()) == NULL_var);

  EXPECT_EQ(S_OK, edit->UpdateObjectsOnFeature(cube));
  EXPECT_EQ(E_INVALIDARG, edit->UpdateObjectsOnFeature(ZOVISpecObject_var()));
  ZOVISpecObject_var other = Box(20, 0, 30, 10, 10);
  EXPECT_EQ(S_FALSE, edit->UpdateObjectsOnFeature(other));
  // A kept edge taken from the other feature is enough.
  ASSERT_EQ(S_OK, edit->SetKeepEdges(Select(other, {{25, 0, 0}})));
  EXPECT_EQ(S_OK, edit->UpdateObjectsOnFeature(other));
}

// The fillet's edits of every ribbon, of its first ribbon and of its held options.
TEST_F(FilletOptions, EditsReachEveryRibbonTheFirstRibbonAndHeldOptionsOnly) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIEdgeFillet_var edit = Edit(fillet);
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
  ASSERT_GE(ribbons.Size(), 1);
  ASSERT_TRUE(ZOVIPrtCstEdgeRibbon_var(ribbons[1].get()) != NULL_var);
  ZOVISpecAttrKey* variation = ZOVKeySetPym::GetKeyVarEdgeRibbonVariation();
  // The variation goes to every ribbon, constant ones too; a value above 1 is ignored.
  const struct {
    int given, expStored;
  } variations[] = {{1, 1}, {2, 1}, {-1, 1}, {0, 0}};
  for (const auto& c : variations) {
    edit->SetVariation(c.given);
    for (int i = 1; i <= ribbons.Size(); ++i) {
      ASSERT_TRUE(ZOVIPrtEdgeRibbon_var(ribbons[i].get()) != NULL_var);
      int stored = -1;
      ZOVISpecAttrAccess_var(ribbons[i].get())->GetIntegerValue(variation, stored);
      EXPECT_EQ(c.expStored, stored) << "given " << c.given << ", ribbon " << i;
    }
  }
  // Kept edges leave the first ribbon one entry at a time.
  ZOVListValZOVISpecObject_var keep = Select(cube, {{0, 5, 10}});
  ZOVIPrtEdgeRibbon_var(ribbons[1].get())->AddKeepEdges(keep);
  ZOVIPrtEdgeRibbon_var(ribbons[1].get())->AddKeepEdges(keep);
  ASSERT_EQ(2, Count(edit->GetKeepEdges()));
  edit->RemoveKeepEdges(keep);
  EXPECT_EQ(1, Count(edit->GetKeepEdges()));
  edit->RemoveKeepEdges(keep);
  EXPECT_EQ(0, Count(edit->GetKeepEdges()));
  // A listed entry that is no B-rep selection is a null pointer to the search.
  ZOVISpecAttrAccess_var firstAccess(ribbons[1].get());
  ZOVISpecAttrKey* keepKey = ZOVKeySetPym::GetKeyEdgeRibbonKeepEdgeList();
  firstAccess->SetSpecObject(keepKey, cube.get(), 0);
  bool thrown = false;
  try {
    edit->RemoveKeepEdges(keep);
  } catch (ZOVErrNullPointer* e) {
    thrown = true;
    e->Flush();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(1, firstAccess->GetListSize(keepKey));
  firstAccess->RemoveValue(keepKey, cube.get());
  // A held option is written unchecked; once unset it is written no more.
  ZOVISpecAttrKey* trim = ZOVKeySetPym::GetKeyEdgeFilletTrimRibbonMode();
  EXPECT_EQ(S_OK, edit->SetTrimRibbonMode(3));
  int stored = -1;
  access->GetIntegerValue(trim, stored);
  EXPECT_EQ(3, stored);
  access->UnsetAttributeValue(trim);
  EXPECT_EQ(S_OK, edit->SetTrimRibbonMode(1));
  EXPECT_EQ(0, access->TestAttributeValue(trim));
  // Without ribbons the spine and keep-edge edits do nothing and the spine's answers S_OK.
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyEdgeFilletRibbonList());
  EXPECT_EQ(S_OK, edit->SetSpine(Select(cube, {{10, 0, 5}})[1]));
  edit->RemoveKeepEdges(keep);
  EXPECT_EQ(-1, Count(edit->GetKeepEdges()));
}

// An entry of the ribbon list that is no edge ribbon is the null-pointer error of the edge removal,
// in either mode (constant searching from the last ribbon, variable from the first).
TEST_F(FilletOptions, RemovingEdgesOverAnEntryThatIsNoRibbonIsANullPointer) {
  for (bool variable : {false, true}) {
    SCOPED_TRACE(variable ? "variable" : "constant");
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet = variable ? s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var())
                                         : s.Fillet(edge, 2.0);
    // An edge the fillet does not hold: every ribbon is searched.
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    ZOVISpecAttrAccess_var(fillet.get())->SetSpecObject(key, cube.get(), 0);
    ZOVListValZOVISpecObject_var other = s.Select(cube, {{0, 5, 10}});
    bool thrown = false;
    try {
      Edit(fillet)->RemoveEdges(other);
    } catch (ZOVErrNullPointer* e) {
      thrown = true;
      e->Flush();
    }
    EXPECT_TRUE(thrown);
  }
}
