// Transformations that directly follow an import feature folded into its positioning: copied into
// the geometrical set of its axis system, expressed in it, the sources removed, and the face
// references to the last one's result moved to the import feature.
#include <gtest/gtest.h>

#include <map>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVILudFactory.h"
#include "ZOVILudTransformationAxis.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMmiPositioningSet.h"
#include "ZOVIPrtPart.h"
#include "ZOVIParmPublisher.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogRelation.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtTransformationRerouteServices.h"
#include "ZOVSpecObject.h"

namespace {
// The pads a test positions through a geometrical set.
std::map<const void*, ZOVISpecObject_var>& Positioned() {
  static std::map<const void*, ZOVISpecObject_var> sets;
  return sets;
}
}  // namespace

class TstPositionedPad : public virtual ZOVIMmiPositioningSet {
  ZOVDeclareClass;

 public:
  HRESULT IsPositioned() override { return Positioned().count(ZOVSpecObject::NativeOf(GetImpl())) ? S_OK : E_FAIL; }
  HRESULT GetPositioningSet(ZOVISpecObject_var& oSet) override {
    auto it = Positioned().find(ZOVSpecObject::NativeOf(GetImpl()));
    if (it == Positioned().end()) return E_FAIL;
    oSet = it->second;
    return S_OK;
  }
};
ZOVImplementClass(TstPositionedPad, BOAImplementation, ZOVIMmiPositioningSet, "Pad");
ZOVImplementBOA(ZOVIMmiPositioningSet, TstPositionedPad);

namespace {
// A 10 x 20 x 5 import, its set holding an axis system, and transformations made after it.
struct ImportPart : padfix::PadPart {
  ZOVISpecObject_var import = Pad(RectangleSketch(0, 0, 10, 20), 5);
  ZOVILudFactory_var lud{static_cast<ZOVIContainer*>(Container())};
  ZOVIVogParmFactory_var parms{static_cast<ZOVIContainer*>(Container())};
  ZOVISpecObject_var set, axis;

  ImportPart() {
    EXPECT_EQ(0, import->Update(NULL_var));
    set = Part()->CreateTool("GeometricalSet");
    axis = lud->CreateReference(3, {100, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ZOVIDescendants_var(set.get())->AddChild(axis.get());
    Positioned()[ZOVSpecObject::NativeOf(import.get())] = set;
    Part()->SetCurrentFeature(import.get());
  }
  ~ImportPart() { Positioned().clear(); }
  ZOVIPrtPart_var Part() {
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(Container()));
    return ZOVIPrtPart_var(container->GetPart().get());
  }
  ZOVISpecObject_var Translate(double iLength, ZOVIVogParm_var* oLength = nullptr) {
    ZOVIVogParm_var length = parms->CreateLength("Length", iLength);
    if (oLength) *oLength = length;
    return PartFactory()->CreateTranslate(NULL_var, ZOVBaseUnknown_var(lud->CreateReference(1, {}, {1, 0, 0}, {}).get()),
                                          length);
  }
  ZOVISpecObject_var Rotate() {
    return PartFactory()->CreateRotate(NULL_var, lud->CreateReference(1, {}, {0, 0, 1}, {}), parms->CreateAngle("Angle", 90));
  }
  ZOVISpecObject_var Body() { return import->GetFather(); }
  bool InBody(const ZOVISpecObject_var& iFeature) {
    return iFeature->GetFather() && iFeature->GetFather()->IsEqual(Body().get());
  }
  // The copies in the set: every child but the axis system.
  ZOVListValZOVISpecObject_var Copies() {
    ZOVListValZOVISpecObject_var children, copies;
    ZOVIDescendants_var(set.get())->GetDirectChildren(nullptr, children);
    for (const ZOVISpecObject_var& c : children)
      if (!c->IsEqual(axis.get())) copies.Append(c);
    return copies;
  }
};
}  // namespace

TEST(TransformationReroute, TheTransformationsAfterAnImportMoveIntoItsPositioning) {
  ImportPart part;
  // The translation's length driven by a formula of another parameter.
  ZOVIVogParm_var length, driver = part.parms->CreateLength("Driver", 3);
  ZOVISpecObject_var translate = part.Translate(7, &length);
  ZOVListValZOVIVogParm_var inputs;
  inputs.Append(driver);
  ZOVIVogRelationFactory_var relations(static_cast<ZOVIContainer*>(part.Container()));
  ASSERT_TRUE(relations->CreateFormula("Formula", "", "", length.get(), inputs, "a1*2", nullptr, ZOVVog::True));
  ZOVISpecObject_var rotate = part.Rotate();
  ASSERT_TRUE(translate && rotate);
  ASSERT_TRUE(part.InBody(translate) && part.InBody(rotate));
  EXPECT_TRUE(ZOVPrtTransformationRerouteServices::CheckImportFeatureTransformations(part.import));
  ZOVIGraphicProperties_var shown(part.set.get());
  if (shown) shown->SetShowState(1);

  ZOVISpecObject_var partSpec(part.Part().get());
  EXPECT_TRUE(ZOVPrtTransformationRerouteServices::RerouteImportFeatureTransformations(partSpec, part.import));
  // The sources left the body; their copies stand in the set, in order, in its axis system.
  EXPECT_FALSE(part.InBody(translate));
  EXPECT_FALSE(part.InBody(rotate));
  ZOVListValZOVISpecObject_var copies = part.Copies();
  ASSERT_EQ(2, copies.Size());
  EXPECT_EQ(translate->GetType(), copies[1]->GetType());
  EXPECT_EQ(rotate->GetType(), copies[2]->GetType());
  for (const ZOVISpecObject_var& c : copies)
    EXPECT_TRUE(ZOVILudTransformationAxis_var(c.get())->GetAxisSystem() == part.axis);
  // The last copy is where the set goes on.
  ZOVIMechanicalTool_var set(part.set.get());
  ASSERT_TRUE(set);
  ASSERT_TRUE(set->GetCurrentFeature());
  EXPECT_TRUE(set->GetCurrentFeature()->IsEqual(copies[2].get()));
  if (shown) {
    EXPECT_EQ(0, shown->GetShowState());
  }
  // The copy's length follows the same formula.
  ZOVListValZOVBaseUnknown_var published;
  ZOVIParmPublisher_var(copies[1].get())->GetDirectChildren("ZOVIVogParm", published);
  ZOVIVogParm_var copied;
  for (const ZOVBaseUnknown_var& p : published)
    if (ZOVIVogParm_var(p.get()) && ZOVIVogParm_var(p.get())->GetRelation()) copied = ZOVIVogParm_var(p.get());
  ASSERT_TRUE(copied);
  EXPECT_FALSE(copied->IsEqual(length.get()));
  EXPECT_EQ(ZOVUnicodeString("a1*2"), copied->GetRelation()->GetBody());
  driver->Valuate(5.0);
  double value = 0;
  copied->GetRelation()->Evaluate();
  copied->GetValue(value);
  EXPECT_NEAR(10, value, 1e-9);
  // Nothing follows the import any more.
  EXPECT_FALSE(ZOVPrtTransformationRerouteServices::CheckImportFeatureTransformations(part.import));
  EXPECT_FALSE(ZOVPrtTransformationRerouteServices::RerouteImportFeatureTransformations(partSpec, part.import));
}

TEST(TransformationReroute, WhatCannotBeFoldedStaysWhereItIs) {
  struct Case {
    const char* name;
    bool positioned, axisSystem, transformationFirst;
    bool check, rerouted, sourceStays;
  } cases[] = {
      {"no import feature", false, true, true, false, false, true},
      {"a pad between the import and the transformation", true, true, false, false, false, true},
      {"no axis system in the set", true, false, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImportPart part;
    if (!c.positioned) Positioned().clear();
    if (!c.axisSystem) ZOVIDescendants_var(part.set.get())->RemoveChild(part.axis.get());
    if (!c.transformationFirst) part.Pad(part.RectangleSketch(0, 0, 1, 1, 5), 1);
    ZOVISpecObject_var translate = part.Translate(7);
    ASSERT_TRUE(translate);
    ZOVISpecObject_var partSpec(part.Part().get());
    EXPECT_EQ(c.check, ZOVPrtTransformationRerouteServices::CheckImportFeatureTransformations(part.import));
    EXPECT_EQ(c.rerouted, ZOVPrtTransformationRerouteServices::RerouteImportFeatureTransformations(partSpec, part.import));
    EXPECT_EQ(c.sourceStays, part.InBody(translate));
    EXPECT_EQ(0, part.Copies().Size());
  }
}

// A copy whose update fails (a translation along a null direction) is taken away again; the source
// stays in the body and the reroute answers false.
TEST(TransformationReroute, ACopyThatDoesNotBuildLeavesItsSourceInPlace) {
  ImportPart part;
  ZOVISpecObject_var translate = part.PartFactory()->CreateTranslate(
      NULL_var, ZOVBaseUnknown_var(part.lud->CreateReference(1, {}, {0, 0, 0}, {}).get()),
      part.parms->CreateLength("Length", 7));
  ASSERT_TRUE(translate);
  ASSERT_TRUE(part.InBody(translate));
  ZOVISpecObject_var partSpec(part.Part().get());
  EXPECT_FALSE(ZOVPrtTransformationRerouteServices::RerouteImportFeatureTransformations(partSpec, part.import));
  EXPECT_TRUE(part.InBody(translate));
  EXPECT_EQ(0, part.Copies().Size());
}

// A pad after a translation by 0, its face reference on the translation's result: the reference
// comes to select the import's face standing at the same place.
TEST(TransformationReroute, FaceReferencesToTheLastTransformationMoveToTheImport) {
  ImportPart part;
  ZOVISpecObject_var translate = part.Translate(0);
  ASSERT_EQ(0, translate->Update(NULL_var));
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(translate, ZOVMathPoint(5, 10, 5), 2);
  ASSERT_TRUE(top);
  // Held by the pad that follows, as its own reference.
  ZOVISpecObject_var after = part.Pad(part.RectangleSketch(2, 2, 4, 4, 5), 1);
  after->AddAttribute("HeldFace", tk_specobject, sp_IN);
  ZOVISpecAttrAccess_var(after.get())->SetSpecObject(ZOVSpecAttrKeyOf("HeldFace"), top.get(), 0);
  ZOVISpecObject_var partSpec(part.Part().get());
  EXPECT_TRUE(ZOVPrtTransformationRerouteServices::RerouteImportFeatureTransformations(partSpec, part.import));
  ZOVIMfBRep_var brep(top.get());
  ASSERT_TRUE(brep->GetSelectingFeature() == part.import);
  ZOVListPtrZOVCell cells;
  ASSERT_EQ(S_OK, brep->ListCells(ZOVISpecObject_var(), cells));
  ASSERT_EQ(1, cells.Size());
  std::vector<double> box(6);
  ZOVMathBox limits;
  cells[1]->GetBoundingBox(limits);
  limits.GetLimits(box[0], box[1], box[2], box[3], box[4], box[5]);
  EXPECT_NEAR(5, box[4], 1e-6);
  EXPECT_NEAR(5, box[5], 1e-6);
  for (ZOVCell* c : cells) c->Release();
}
