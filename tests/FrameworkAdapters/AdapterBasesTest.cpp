// Default answers of the family adapter bases (input description, shape-feature properties,
// visible children, 3D behaviour, patternability), through small members of test features.
#include "FrameworkFixture.h"

#include "ZOVBRepDecode.h"
#include "ZOVILudInverseLocal.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtFunctionalShape.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtAdapterInputDescription.h"
#include "ZOVPrtAdapterPatternable.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtShape3DBehaviorExt.h"
#include "ZOVVogLiterals.h"

namespace {

ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// --- members of the test features --------------------------------------------------------------

// Input description: the feature's "Kind" attribute is its type.
class TstModifierInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    oType = 0;
    if (access) access->GetIntegerValue(Key("Kind"), oType);
    return S_OK;
  }
};
ZOVImplementClass(TstModifierInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "TstModifier");
ZOVImplementBOA(ZOVIInputDescription, TstModifierInputDescription);

// A member that answers nothing of its own: the host adaptor's feature type.
class TstBareInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;
};
ZOVImplementClass(TstBareInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "TstShape");
ZOVImplementBOA(ZOVIInputDescription, TstBareInputDescription);

// A body's functional shape claims the feature the test names.
ZOVBaseUnknown* gClaimed = nullptr;
class TstToolFunctionalShape : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVBaseUnknown_var GetClaimedFeature() { return ZOVBaseUnknown_var(gClaimed); }
};
ZOVImplementClass(TstToolFunctionalShape, CodeExtension, ZOVBaseUnknown, "MechanicalTool");
ZOVImplementTIE(ZOVIPrtFunctionalShape, TstToolFunctionalShape);

// One result object (the test names it) is a local inversion of another object.
ZOVBaseUnknown* gInversion = nullptr;
ZOVISpecObject* gInverted = nullptr;
class TstInverseLocal : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetInvertedElement() { return ZOVISpecObject_var(gInverted); }
};
ZOVImplementClass(TstInverseLocal, CodeExtension, ZOVBaseUnknown, "MfSolidGeom");
ZOVImplementTIE(ZOVILudInverseLocal, TstInverseLocal);
int TstInverseLocalCond(ZOVBaseUnknown* iObject) { return gInversion && iObject && iObject->IsEqual(gInversion); }
ZOVImplementConditional("TstInverseLocal", ZOVILudInverseLocal, TstInverseLocalCond);

// A slave geometry follows its master.
ZOVISpecObject* gMaster = nullptr;
class TstSlaveExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  int IsSlave(ZOVISpecObject_var& oMaster) {
    oMaster = gMaster;
    return gMaster ? 1 : 0;
  }
  int IsSlaveTo(ZOVISpecObject* iMaster) { return iMaster && gMaster && iMaster->IsEqual(gMaster); }
};
ZOVImplementClass(TstSlaveExt, CodeExtension, ZOVBaseUnknown, "TstSlave");
ZOVImplementTIE(ZOVISlaveGeometry, TstSlaveExt);

// Properties, visible child and patternability with the bases' answers only.
class TstProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;
};
ZOVImplementClassExtending(TstProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "TstForm", "TstContext",
                           "TstVolume");
ZOVImplementBOA(ZOVIShapeFeatureProperties, TstProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, TstProp);

class TstSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;
};
ZOVImplementClassExtending(TstSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "TstForm", "TstContext");
ZOVImplementBOA(ZOVISpecVisibleChild, TstSVChild);

class TstPatt : public ZOVPrtAdapterPatternable {
  ZOVDeclareClass;
};
ZOVImplementClassExtending(TstPatt, BOAImplementation, ZOVPrtAdapterPatternable, "TstForm", "TstContext",
                           "TstVolume", "TstPlain");
ZOVImplementBOA(ZOVIPrtPatternable, TstPatt);

// A contextual feature whose result is a volume.
class TstVolumeBehavior2 : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() { return S_OK; }
};
ZOVImplementClass(TstVolumeBehavior2, CodeExtension, ZOVBaseUnknown, "TstVolume");
ZOVImplementTIE(ZOVIMf3DBehavior2, TstVolumeBehavior2);

class AdapterBases : public FrameworkFixture {
 protected:
  void TearDown() override {
    gClaimed = nullptr;
    gInversion = nullptr;
    gInverted = nullptr;
    gMaster = nullptr;
    FrameworkFixture::TearDown();
  }
  ZOVISpecObject_var Modifier(const char* iName, int iKind) {
    ZOVISpecObject_var f = Feature("TstModifier", iName);
    Query<ZOVISpecAttrAccess>(f)->SetInteger(Key("Kind"), iKind);
    return f;
  }
};

// --- input description ---------------------------------------------------------------------------

TEST_F(AdapterBases, CreatingFeatureListsNothingAndFindsNoInput) {
  Feature("TstForm", "Base");
  ZOVISpecObject_var creator = Modifier("Creator", ZOVInputDescription_Creation);
  ZOVIInputDescription_var desc = Query<ZOVIInputDescription>(creator);
  ASSERT_TRUE(desc != NULL_var);
  ZOVListValZOVBaseUnknown_var list;
  list.Append(ZOVBaseUnknown_var(creator.get()));
  EXPECT_EQ(E_FAIL, desc->ListModifiedFeatures(list));
  EXPECT_EQ(1, list.Size());
  ZOVBaseUnknown_var input(creator.get());
  EXPECT_EQ(E_FAIL, desc->FindMainInput(input));
  EXPECT_TRUE(input == creator);  // untouched
}

TEST_F(AdapterBases, FeatureTypeDefaultIsNotImplemented) {
  ZOVIInputDescription_var desc = Query<ZOVIInputDescription>(Feature("TstShape", "S"));
  ASSERT_TRUE(desc != NULL_var);
  int type = 7;
  EXPECT_EQ(E_NOTIMPL, desc->GetFeatureType(type));
  EXPECT_EQ(ZOVInputDescription_Unknown, type);
  ZOVListValZOVBaseUnknown_var list;
  EXPECT_EQ(E_FAIL, desc->ListModifiedFeatures(list));
  EXPECT_EQ(0, list.Size());
}

TEST_F(AdapterBases, ModifierFindsItsFeatureIn) {
  ZOVISpecObject_var base = Feature("TstForm", "Base");
  ZOVISpecObject_var mod = Modifier("Mod", ZOVInputDescription_Modification);
  ZOVIShapeInOutAccess_var baseIO = Query<ZOVIShapeInOutAccess>(base);
  ZOVIShapeFeatureBodyPro_var basePro = Query<ZOVIShapeFeatureBodyPro>(base);
  basePro->SetBodyOUT(NULL_var);  // gives the base its result-out, which the modifier consumes
  ZOVISpecObject_var baseOut = baseIO->GetFeatureOutOnCurrentContext();
  ASSERT_TRUE(baseOut != NULL_var);

  ZOVIInputDescription_var desc = Query<ZOVIInputDescription>(mod);
  ZOVBaseUnknown_var input;
  EXPECT_EQ(S_OK, desc->FindMainInput(input));
  EXPECT_TRUE(input == baseOut);
  ZOVListValZOVBaseUnknown_var list;
  EXPECT_EQ(S_OK, desc->ListModifiedFeatures(list));
  ASSERT_EQ(1, list.Size());
  EXPECT_TRUE(list[1] == baseOut);
}

TEST_F(AdapterBases, ModifierWithoutFeatureInFails) {
  ZOVISpecObject_var mod = Modifier("Mod", ZOVInputDescription_Modification);  // first of its body
  ZOVIInputDescription_var desc = Query<ZOVIInputDescription>(mod);
  ZOVBaseUnknown_var input(mod.get());
  EXPECT_EQ(E_FAIL, desc->FindMainInput(input));
  EXPECT_TRUE(input == NULL_var);  // emptied before the search
  ZOVListValZOVBaseUnknown_var list;
  EXPECT_EQ(E_FAIL, desc->ListModifiedFeatures(list));
  EXPECT_EQ(0, list.Size());
}

TEST_F(AdapterBases, MainInputFollowsLocalInversionThenSlaveMaster) {
  ZOVISpecObject_var base = Feature("TstForm", "Base");
  Query<ZOVIShapeFeatureBodyPro>(base)->SetBodyOUT(NULL_var);
  ZOVISpecObject_var mod = Modifier("Mod", ZOVInputDescription_Modification);
  ZOVISpecObject_var baseOut = Query<ZOVIShapeInOutAccess>(base)->GetFeatureOutOnCurrentContext();
  ZOVISpecObject_var slave = Loose("TstSlave", "Slave");
  ZOVISpecObject_var master = Loose("TstPlain", "Master");
  gInversion = baseOut;
  gInverted = slave;
  ZOVIInputDescription_var desc = Query<ZOVIInputDescription>(mod);
  ZOVBaseUnknown_var input;

  EXPECT_EQ(S_OK, desc->FindMainInput(input));
  EXPECT_TRUE(input == slave);  // inverted element, not a slave yet
  gMaster = master;
  EXPECT_EQ(S_OK, desc->FindMainInput(input));
  EXPECT_TRUE(input == master);
}

TEST_F(AdapterBases, LocalModifierColourTakesThePreviousShapeUnlessClaimed) {
  ZOVISpecObject_var base = Feature("TstForm", "Base");
  Query<ZOVIShapeFeatureBodyPro>(base)->SetBodyOUT(NULL_var);
  ZOVISpecObject_var mod = Modifier("Mod", ZOVInputDescription_Modification);
  ZOVISpecObject_var baseOut = Query<ZOVIShapeInOutAccess>(base)->GetFeatureOutOnCurrentContext();
  ZOVPrtSwitchOverride on("prt_localmodifier_color", 1);
  ZOVIInputDescription_var desc = Query<ZOVIInputDescription>(mod);
  ZOVBaseUnknown_var input;
  EXPECT_EQ(S_OK, desc->FindMainInput(input));
  EXPECT_TRUE(input == base);  // the previous shape feature itself
  gClaimed = mod;              // claimed by the body's functional shape: its feature-in again
  EXPECT_EQ(S_OK, desc->FindMainInput(input));
  EXPECT_TRUE(input == baseOut);
  gClaimed = nullptr;
  // No previous shape: E_FAIL with the switch on.
  ZOVISpecObject_var lone = Loose("TstModifier", "Lone");
  Query<ZOVISpecAttrAccess>(lone)->SetInteger(Key("Kind"), 1);
  EXPECT_EQ(E_FAIL, Query<ZOVIInputDescription>(lone)->FindMainInput(input));
}

// --- shape-feature properties ---------------------------------------------------------------------

TEST_F(AdapterBases, PropertiesDefaultsByFeatureKind) {
  struct Case {
    const char* type;
    int contextual, freeForm, patternable;
  } cases[] = {{"TstForm", 0, 1, 1}, {"TstContext", 1, 0, 0}, {"TstVolume", 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ZOVISpecObject_var f = Feature(c.type, c.type);
    ZOVIShapeFeatureProperties_var props = Query<ZOVIShapeFeatureProperties>(f);
    ASSERT_TRUE(props != NULL_var);
    EXPECT_EQ(c.contextual, props->IsAContextualFeature());
    EXPECT_EQ(c.freeForm, props->IsAFreeFormFeature());
    EXPECT_EQ(c.patternable, props->CanBePatterned());
    EXPECT_EQ(ZOVUnicodeString("None"), props->GetPolarity());
    ZOVListValZOVIMmiMechanicalFeature_var sketches;
    sketches.Append(ZOVIMmiMechanicalFeature_var(f.get()));
    EXPECT_EQ(S_OK, props->GiveMeYourFavoriteSketches(sketches));
    EXPECT_EQ(1, sketches.Size());
    ZOVListValZOVIMmiUseMfBRep_var breps;
    EXPECT_EQ(S_OK, props->GiveMeYourBRepSpecifications(breps));
    EXPECT_EQ(0, breps.Size());
    ZOVBoolean answer = 7;
    EXPECT_EQ(S_OK, Query<ZOVIPrtPatternable>(f)->CanBePatterned(answer));
    EXPECT_EQ(c.patternable, answer);
  }
}

TEST_F(AdapterBases, PropertiesProAndValueForms) {
  ZOVISpecObject_var f = Feature("TstForm", "F");
  ZOVIShapeFeaturePropertiesPro_var pro = Query<ZOVIShapeFeaturePropertiesPro>(f);
  ASSERT_TRUE(pro != NULL_var);
  ZOVBaseUnknown_var axis;
  EXPECT_EQ(0, pro->HasAnAxis(axis));
  EXPECT_TRUE(axis == NULL_var);
  EXPECT_EQ(0, pro->HasAnAxis());
  ZOVUnicodeString name("kept");
  ZOVMathPlane plane = pro->GetBoundingPlane(name);
  EXPECT_EQ(ZOVUnicodeString("kept"), name);
  EXPECT_NEAR(0.0, plane.GetOrigin().DistanceTo(ZOVMathPoint(0, 0, 0)), 1e-12);
  EXPECT_NEAR(1.0, plane.GetNormal().GetZ(), 1e-12);
  auto* impl = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(Query<ZOVIShapeFeatureProperties>(f).get());
  ASSERT_NE(nullptr, impl);
  EXPECT_EQ(0, impl->GiveMeYourFavoriteSketches().Size());
  EXPECT_EQ(0, impl->GiveMeYourBRepSpecifications().Size());
}

TEST_F(AdapterBases, PropertiesOfAnObjectWithoutSpecObject) {
  ZOVVar<TstProp> alone;
  alone.Attach(new TstProp);
  EXPECT_EQ(0, alone->IsAContextualFeature());
  EXPECT_EQ(1, alone->IsAFreeFormFeature());
  EXPECT_EQ(1, alone->CanBePatterned());
}

// --- patternability ---------------------------------------------------------------------------------

TEST_F(AdapterBases, PatternableWithoutPropertiesAndShapeToPattern) {
  ZOVISpecObject_var plain = Loose("TstPlain", "Plain");  // no properties member
  ZOVIPrtPatternable_var patt = Query<ZOVIPrtPatternable>(plain);
  ASSERT_TRUE(patt != NULL_var);
  ZOVBoolean answer = 1;
  EXPECT_EQ(E_FAIL, patt->CanBePatterned(answer));
  EXPECT_EQ(0, answer);
  EXPECT_EQ(S_OK, patt->GetShapeToPattern(nullptr));
  ZOVISpecObject* shape = nullptr;
  ULONG before = plain->GetRefCount();
  EXPECT_EQ(S_OK, patt->GetShapeToPattern(&shape));
  EXPECT_TRUE(shape && shape->IsEqual(plain));
  EXPECT_EQ(before, plain->GetRefCount());  // no reference handed out
}

// --- visible children ---------------------------------------------------------------------------------

TEST_F(AdapterBases, ActivityParameterIsTheOnlyHiddenChild) {
  ZOVISpecObject_var f = Feature("TstForm", "F");
  ZOVISpecAttrAccess_var access = Query<ZOVISpecAttrAccess>(f);
  ZOVISpecVisibleChild_var vis = Query<ZOVISpecVisibleChild>(f);
  ASSERT_TRUE(vis != NULL_var);
  ZOVISpecObject_var other = Loose("TstPlain", "Other");
  int code = 7;
  // The activity parameter the instantiation made is hidden, every other child shown.
  ZOVBaseUnknown_var made = access->GetObject(Key("Activity"));
  ASSERT_TRUE(made != NULL_var);
  EXPECT_EQ(S_OK, vis->GetChildVisibility(0, made, code));
  EXPECT_EQ(0, code);
  EXPECT_EQ(S_OK, vis->GetChildVisibility(0, ZOVBaseUnknown_var(other.get()), code));
  EXPECT_EQ(1, code);
  // Nothing under "Activity", no parameter of "NewActivity": every child shown.
  access->UnsetAttributeValue(Key("Activity"));
  code = 7;
  EXPECT_EQ(S_OK, vis->GetChildVisibility(0, made, code));
  EXPECT_EQ(1, code);
  // The parameter of "NewActivity" is hidden while "Activity" holds nothing.
  access->SetInteger(Key("NewActivity"), 1);
  ZOVIVogParm_var newActivity = ZOVVog_MakeParm("Activity", access, Key("NewActivity"));
  ASSERT_TRUE(newActivity != NULL_var);
  EXPECT_EQ(S_OK, vis->GetChildVisibility(5, ZOVBaseUnknown_var(newActivity.get()), code));
  EXPECT_EQ(0, code);
  EXPECT_EQ(S_OK, vis->GetChildVisibility(5, ZOVBaseUnknown_var(other.get()), code));
  EXPECT_EQ(1, code);
  // An object held under "Activity" takes its place.
  ZOVISpecObject_var held = Loose("TstPlain", "Held");
  access->SetSpecObject(Key("Activity"), held, 0);
  EXPECT_EQ(S_OK, vis->GetChildVisibility(0, ZOVBaseUnknown_var(held.get()), code));
  EXPECT_EQ(0, code);
  EXPECT_EQ(S_OK, vis->GetChildVisibility(0, ZOVBaseUnknown_var(newActivity.get()), code));
  EXPECT_EQ(1, code);
}

TEST_F(AdapterBases, KeyedChildrenAreFoundInSingleAndListAttributes) {
  ZOVISpecObject_var f = Feature("TstForm", "F");
  ZOVISpecAttrAccess_var access = Query<ZOVISpecAttrAccess>(f);
  ZOVISpecVisibleChild_var vis = Query<ZOVISpecVisibleChild>(f);
  ZOVISpecObject_var a = Loose("TstPlain", "A"), b = Loose("TstPlain", "B"), c = Loose("TstPlain", "C");
  access->SetSpecObject(Key("Inputs"), a, 0);
  access->SetSpecObject(Key("Inputs"), b, 0);
  access->SetSpecObject(Key("Input"), c, 0);
  ZOVBaseUnknown_var av(a.get()), bv(b.get()), cv(c.get());

  int code = 9;
  EXPECT_EQ(S_OK, vis->ClassifyKeyedChildAsHidden(Key("Inputs"), access, bv, code));
  EXPECT_EQ(0, code);
  EXPECT_EQ(S_OK, vis->ClassifyKeyedChildAsCode2(Key("Inputs"), access, av, code));
  EXPECT_EQ(2, code);
  EXPECT_EQ(S_OK, vis->ClassifyKeyedChildAsBRep(Key("Input"), access, cv, code));
  EXPECT_EQ(0, code);  // a plain object, no B-rep selection

  code = 9;
  EXPECT_EQ(E_FAIL, vis->ClassifyKeyedChildAsHidden(Key("Inputs"), access, cv, code));
  EXPECT_EQ(E_FAIL, vis->ClassifyKeyedChildAsCode2(Key("Input"), access, av, code));
  EXPECT_EQ(E_FAIL, vis->ClassifyKeyedChildAsBRep(Key("Missing"), access, av, code));
  EXPECT_EQ(E_FAIL, vis->ClassifyKeyedChildAsHidden(Key("Flags"), access, av, code));  // integers
  EXPECT_EQ(E_FAIL, vis->ClassifyKeyedChildAsHidden(Key("Input"), NULL_var, cv, code));
  EXPECT_EQ(9, code);
  access->UnsetAttributeValue(Key("Inputs"));  // an empty list holds nothing
  EXPECT_EQ(E_FAIL, vis->ClassifyKeyedChildAsHidden(Key("Inputs"), access, av, code));

  // A B-rep selection held in the list is shown.
  ZOVISpecObject_var brep = ZOVMfCreateBRep(f, ZOVUnicodeString("Face:1"), MfBRepKindRsur);
  ASSERT_TRUE(brep != NULL_var);
  access->SetSpecObject(Key("Inputs"), a, 0);
  access->SetSpecObject(Key("Inputs"), brep, 0);
  code = 9;
  EXPECT_EQ(S_OK, vis->ClassifyKeyedChildAsBRep(Key("Inputs"), access, ZOVBaseUnknown_var(brep.get()), code));
  EXPECT_EQ(1, code);
  EXPECT_EQ(S_OK, vis->ClassifyKeyedChildAsBRep(Key("Inputs"), access, av, code));
  EXPECT_EQ(0, code);
}

// --- 3D behaviour ----------------------------------------------------------------------------------------

TEST_F(AdapterBases, ShapeFeaturesBehaveAsSolids) {
  ZOVISpecObject_var form = Feature("TstForm", "F");
  ZOVISpecObject_var volume = Feature("TstVolume", "V");
  // Even in a geometrical set the base answers a solid: families say otherwise.
  ZOVISpecObject_var set = _part->CreateTool("GeometricalSet");
  ZOVISpecObject_var inSet = Feature("TstForm", "InSet", set);
  for (const ZOVISpecObject_var& f : {form, volume, inSet}) {
    ZOVIMf3DBehavior_var behavior = Query<ZOVIMf3DBehavior>(f);
    ASSERT_TRUE(behavior != NULL_var);
    EXPECT_NE(nullptr, dynamic_cast<ZOVPrtShape3DBehaviorExt*>(behavior.get()));
    EXPECT_EQ(S_OK, behavior->IsASolid());
    EXPECT_EQ(E_FAIL, behavior->IsAShape());
    EXPECT_EQ(E_FAIL, behavior->IsADatum());
  }
  EXPECT_EQ(E_FAIL, Query<ZOVIMf3DBehavior>(form)->IsAVolume());
  EXPECT_EQ(S_OK, Query<ZOVIMf3DBehavior>(volume)->IsAVolume());
  // Not a shape feature: the host's behaviour.
  ZOVIMf3DBehavior_var bodyBehavior = Query<ZOVIMf3DBehavior>(MainBody());
  EXPECT_EQ(nullptr, dynamic_cast<ZOVPrtShape3DBehaviorExt*>(bodyBehavior.get()));
}

}  // namespace
