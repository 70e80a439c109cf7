// Tree services: the deactivation climb through bodies and the boolean operations that consume
// them, output planes, pointing replacement, polyhedral update errors.
#include <gtest/gtest.h>

#include "ZOVClassMacros.h"
#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtAggregationServices.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdatePolyhedral.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtTreeServices.h"

namespace {

ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// A boolean operation: its tool is the body under "Tool".
class TstBooleanExt : public virtual ZOVIPrtBooleanOperation {
  ZOVDeclareClass;

 public:
  // The attribute is tested before it is read, so an operation whose Tool was never set, or was
  // unset later, answers a null object. The climb test relies on this when it unsets Tool on op2.
  ZOVISpecObject_var GetTool() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    return access && access->TestAttributeValue(K("Tool")) ? access->GetSpecObject(K("Tool")) : ZOVISpecObject_var();
  }
  // From here on only GetSecondOperand has content, and it repeats GetTool. The other methods are
  // fixed answers that complete the interface: null objects, an untouched list, a failure code or
  // 0.
  ZOVBody_var GetFirstOperandBody() override { return ZOVBody_var(); }
  ZOVBody_var GetSecondOperandBody() override { return ZOVBody_var(); }
  ZOVISpecObject_var GetFirstOperand() override { return ZOVISpecObject_var(); }
  ZOVISpecObject_var GetSecondOperand() override { return GetTool(); }
  void GetTrimFaces(const ZOVUnicodeString&, ZOVListValZOVISpecObject_var&) override {}
  HRESULT GetOperands(ZOVListValZOVBaseUnknown_var&) override { return E_FAIL; }
  HRESULT SetFirstOperand(const ZOVISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT SetTool(const ZOVISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT SwapOperands() override { return E_NOTIMPL; }
  int GetContext() override { return 0; }
};
// The type name must match the "TstBoolean" start-up of the catalog text in SetUp. It binds the
// extension to those features, so that they answer ZOVIPrtBooleanOperation while a TstFeat does
// not.
ZOVImplementClass(TstBooleanExt, BOAImplementation, ZOVBaseUnknown, "TstBoolean");
ZOVImplementBOA(ZOVIPrtBooleanOperation, TstBooleanExt);

// Fixture giving each test a new part container with its own small catalog, plus helpers to build
// features, bodies and operations in it. The container is a raw pointer released by hand; the part
// and its main body are smart pointers that must be dropped before it closes.
class TreeServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalog text is registered under a name first, because OpenCatalog below looks it up by
    // that name. TstPlane derives from 2DOutputPlane to exercise inherited types, and TstPlain has
    // no supertype, unlike the other start-ups.
    ZOVSpecContainer::RegisterCatalogText("TstTree.feat",
                                          "uses MechMod.feat\n"
                                          "startup TstFeat : MechanicalFormFeature\n"
                                          "  attr Input object in\n"
                                          "  attr Inputs list:object in\n"
                                          "startup TstBoolean : MechanicalFeature\n"
                                          "  attr Tool object in\n"
                                          "startup TstPlain\n"
                                          "  attr Input object in\n"
                                          "startup 2DOutputPlane : GeometricalElement3D\n"
                                          "startup TstPlane : 2DOutputPlane\n");
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    ASSERT_EQ(S_OK, _cont->OpenCatalog("TstTree.feat", "")) << _cont->GetLastDiagnostic().str();
    _part = ZOVIPrtPart_var(static_cast<ZOVBaseUnknown*>(_cont->GetPart().get()));
    _partBody = _part->GetMainTool();
  }
  void TearDown() override {
    // The references into the container are cleared before Close and Release, so that no smart
    // pointer outlives the objects it points to.
    _partBody = nullptr;
    _part = nullptr;
    _cont->Close();
    static_cast<ZOVIContainer*>(_cont)->Release();
  }

  // Without a father the new feature stays outside the tree, which is enough for tests that look
  // only at its type or its attributes. The checks are non-fatal, so a failed instantiation is
  // reported and a null object comes back.
  ZOVISpecObject_var New(const char* iType, const ZOVISpecObject_var& iFather = NULL_var) {
    ZOVISpecObject_var f = _cont->InstanciateStartUp(iType, "");
    EXPECT_TRUE(f != NULL_var) << iType;
    if (f && iFather) {
      EXPECT_EQ(S_OK, ZOVIDescendants_var(iFather.get())->AddChild(f));
    }
    return f;
  }
  ZOVISpecObject_var Body() { return _part->CreateTool("MechanicalTool"); }
  // A boolean operation in iWhere consuming the body.
  ZOVISpecObject_var Operation(const ZOVISpecObject_var& iWhere, const ZOVISpecObject_var& iTool) {
    ZOVISpecObject_var op = New("TstBoolean", iWhere);
    EXPECT_EQ(S_OK, ZOVISpecAttrAccess_var(op.get())->SetSpecObject(K("Tool"), iTool, 0));
    return op;
  }
  // The fatal checks leave only this helper, not the test that called it. The last one proves that
  // the feature really reads as inactive, so a later result can be put down to the climb.
  static void Deactivate(const ZOVISpecObject_var& iFeature) {
    ZOVIMechanicalProperties_var properties(iFeature.get());
    ASSERT_TRUE(properties != NULL_var);
    ASSERT_EQ(S_OK, properties->Deactivate());
    ASSERT_EQ(1, properties->IsInactive());
  }
  // The flag is preset to 7, a value the tests never expect, so reading 0 afterwards proves that
  // the service wrote it even when it returned E_FAIL. The feature is taken by value, which keeps
  // the test's own handle unchanged whatever the call does with its argument.
  static HRESULT Deactivated(ZOVISpecObject_var iFeature, unsigned char& oFlag) {
    oFlag = 7;
    return IsDeactiveInHierarchy(iFeature, oFlag);
  }

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVIPrtPart_var _part;
  ZOVISpecObject_var _partBody;
};

// --- which operation consumes a body

TEST_F(TreeServices, TheOperationConsumingABody) {
  ZOVISpecObject_var tool = Body();
  ZOVIMechanicalTool_var toolAsTool(tool.get());
  EXPECT_TRUE(GetBooleanOperationOfSolidTool(toolAsTool) == NULL_var);  // none yet
  // An operation pointing at the body without taking it as its tool does not count.
  ZOVISpecObject_var user = New("TstBoolean", _partBody);
  // Two decoys: an operation whose tool is another body, and a plain feature that points at this
  // body through Input. Neither may be returned for the body under test.
  ZOVISpecObject_var other = Body();
  ZOVISpecAttrAccess_var(user.get())->SetSpecObject(K("Tool"), other, 0);
  ZOVISpecObject_var pointer = New("TstFeat", _partBody);
  ZOVISpecAttrAccess_var(pointer.get())->SetSpecObject(K("Input"), tool, 0);
  EXPECT_TRUE(GetBooleanOperationOfSolidTool(toolAsTool) == NULL_var);
  ZOVISpecObject_var op = Operation(_partBody, tool);
  EXPECT_TRUE(GetBooleanOperationOfSolidTool(toolAsTool) == op);
  // The first decoy is found once the question is about its own tool, so it was passed over above
  // because of its target and not because it is unusable.
  EXPECT_TRUE(GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(other.get())) == user);
  // A body aggregated under its operation: the father.
  ZOVISpecObject_var inside = Body();
  // The holder's Tool is never set. Only the father link can lead from the inner body to it.
  ZOVISpecObject_var holder = New("TstBoolean", _partBody);
  ASSERT_EQ(S_OK, ZOVIDescendants_var(holder.get())->AddChild(inside));
  EXPECT_TRUE(GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(inside.get())) == holder);
  EXPECT_TRUE(GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var()) == NULL_var);
}

// --- deactivation climb

TEST_F(TreeServices, AFeatureUnderThePartLooksAtNothingAboveIt) {
  // The father here is the part itself and not a body, so there is no body from which the climb
  // could reach an operation.
  ZOVISpecObject_var partObject(static_cast<ZOVBaseUnknown*>(_part.get()));
  ZOVISpecObject_var feature = New("TstFeat", partObject);
  Deactivate(feature);  // the feature itself is not examined
  unsigned char flag = 0;
  // E_FAIL with flag 0 is the answer for "nothing inactive above", and a null feature gets the
  // same one. Callers therefore cannot tell the two cases apart by the result.
  EXPECT_EQ(E_FAIL, Deactivated(feature, flag));
  EXPECT_EQ(0, flag);
  EXPECT_EQ(E_FAIL, Deactivated(ZOVISpecObject_var(), flag));
  EXPECT_EQ(0, flag);
}

TEST_F(TreeServices, ClimbsThroughTheOperationsThatConsumeTheBodies) {
  // PartBody holds op1, which consumes body1; body1 holds op2, which consumes body2 with the feature.
  ZOVISpecObject_var body1 = Body();
  ZOVISpecObject_var body2 = Body();
  // The path is feature, body2, op2, body1, op1, PartBody. Going from a body to the operation that
  // consumes it is a step through the Tool link, not through the father.
  ZOVISpecObject_var op1 = Operation(_partBody, body1);
  ZOVISpecObject_var op2 = Operation(body1, body2);
  ZOVISpecObject_var feature = New("TstFeat", body2);
  unsigned char flag = 0;
  EXPECT_EQ(E_FAIL, Deactivated(feature, flag));
  EXPECT_EQ(0, flag);
  // op1 is two bodies above the feature, so finding it takes both consuming links. Success is S_OK
  // together with flag 1.
  Deactivate(op1);
  EXPECT_EQ(S_OK, Deactivated(feature, flag));
  EXPECT_EQ(1, flag);
  // A body that no operation consumes ends the climb: op1 is out of reach.
  ZOVISpecAttrAccess_var(op2.get())->UnsetAttributeValue(K("Tool"));
  EXPECT_EQ(E_FAIL, Deactivated(feature, flag));
  EXPECT_EQ(0, flag);
}

TEST_F(TreeServices, ADeactivatedFeatureAboveInTheSameBodyCounts) {
  ZOVISpecObject_var owner = New("TstFeat", _partBody);
  // The sub-feature's father is a feature, not a body. Deactivating that father is enough, with no
  // boolean operation involved.
  ZOVISpecObject_var sub = New("TstFeat", owner);
  unsigned char flag = 0;
  EXPECT_EQ(E_FAIL, Deactivated(sub, flag));
  Deactivate(owner);
  EXPECT_EQ(S_OK, Deactivated(sub, flag));
  EXPECT_EQ(1, flag);
}

// --- output planes

TEST_F(TreeServices, OutputPlanesAreRecognisedByType) {
  // These features have no father: recognition depends on the type alone. The derived start-up
  // must be accepted through its supertype, and a null object must give false.
  ZOVISpecObject_var plane = New("2DOutputPlane");
  ZOVISpecObject_var derived = New("TstPlane");
  ZOVISpecObject_var feature = New("TstFeat");
  ZOVISpecObject_var none;
  EXPECT_TRUE(IsFeatureAnOutputPlane(plane));
  EXPECT_TRUE(IsFeatureAnOutputPlane(derived));
  EXPECT_FALSE(IsFeatureAnOutputPlane(feature));
  EXPECT_FALSE(IsFeatureAnOutputPlane(none));
}

// --- pointing replacement

class Pointings : public TreeServices {
 protected:
  void SetUp() override {
    TreeServices::SetUp();
    _old = New("TstFeat", _partBody);
    _new = New("TstFeat", _partBody);
    _other = New("TstFeat", _partBody);
    _operation = New("TstBoolean", _partBody);
    ZOVISpecAttrAccess_var(_operation.get())->SetSpecObject(K("Tool"), _old, 0);
    _user = New("TstFeat", _partBody);
    ZOVISpecAttrAccess_var users(_user.get());
    // Index 0 sets the single-valued Input but appends to the list Inputs, which ends as other,
    // old, old. The duplicate shows whether every occurrence is replaced, and the leading entry
    // whether positions are kept.
    users->SetSpecObject(K("Input"), _old, 0);
    users->SetSpecObject(K("Inputs"), _other, 0);
    users->SetSpecObject(K("Inputs"), _old, 0);
    users->SetSpecObject(K("Inputs"), _old, 0);
    _plain = New("TstPlain");  // answers no replacement
    ZOVISpecAttrAccess_var(_plain.get())->SetSpecObject(K("Input"), _old, 0);
  }
  void TearDown() override {
    // The fixture's own references go first, because the base TearDown closes the container that
    // holds these features.
    _old = _new = _other = _operation = _user = _plain = nullptr;
    TreeServices::TearDown();
  }
  // Index 0 reads a single value; list entries count from 1.
  static ZOVISpecObject_var At(const ZOVISpecObject_var& iOwner, const char* iAttr, int iIndex = 0) {
    return ZOVISpecAttrAccess_var(iOwner.get())->GetSpecObject(K(iAttr), iIndex);
  }
  ZOVISpecObject_var _old, _new, _other, _operation, _user, _plain;
};

TEST_F(Pointings, EveryPointingObjectIsRedirected) {
  // A null interface means no filter: operations and ordinary features are both redirected.
  ReplaceOnPointings(_old, _new, nullptr);
  EXPECT_TRUE(At(_operation, "Tool") == _new);
  EXPECT_TRUE(At(_user, "Input") == _new);
  EXPECT_TRUE(At(_user, "Inputs", 1) == _other);
  EXPECT_TRUE(At(_user, "Inputs", 2) == _new);
  EXPECT_TRUE(At(_user, "Inputs", 3) == _new);
  EXPECT_TRUE(At(_plain, "Input") == _old);  // no ZOVIReplace: skipped
  // Only the plain feature may still point at the old object. A larger count would mean that a
  // redirected attribute kept a stale link.
  ZOVListValZOVISpecObject_var stillPointing;
  _old->ListPointingObjects(stillPointing);
  EXPECT_EQ(1, stillPointing.Size());
}

TEST_F(Pointings, AnInterfaceRestrictsThePointingObjects) {
  // Only the operation answers this interface, so its Tool moves to the new object while the
  // user's Input keeps the old one.
  ReplaceOnPointings(_old, _new, &ZOVIPrtBooleanOperation::ClassId());
  EXPECT_TRUE(At(_operation, "Tool") == _new);
  EXPECT_TRUE(At(_user, "Input") == _old);
  // The direction is reversed here: a filter that let the operation through would bring its Tool
  // back to the old object.
  ReplaceOnPointings(_new, _old, &ZOVIPrtAggregationServices::ClassId());  // answered by none
  EXPECT_TRUE(At(_operation, "Tool") == _new);
  ZOVISpecObject_var none;
  // A null object on either side makes the call do nothing; in particular, a null replacement does
  // not clear the pointing attributes.
  ReplaceOnPointings(none, _new, nullptr);
  ReplaceOnPointings(_old, none, nullptr);
  EXPECT_TRUE(At(_user, "Input") == _old);
}

// --- polyhedral update errors

TEST_F(TreeServices, PolyhedralErrorsOfTheMixedKindOnly) {
  ZOVISpecObject_var feature = New("TstFeat", _partBody);
  EXPECT_FALSE(CheckIfErrorIsPolyhedral(feature));  // no error
  ZOVIUpdateError_var updateError(feature.get());
  ASSERT_TRUE(updateError != NULL_var);
  // Both the error's class and its message id decide: the right class with another id is refused,
  // and so is the right id on the base class.
  struct {
    ZOVMfErrUpdate* error;
    bool polyhedral;
  } cases[] = {{new ZOVMfErrUpdatePolyhedral("TopObInMixPolyExactInputs"), true},
               {new ZOVMfErrUpdatePolyhedral("TopObInPolyOnly"), false},
               {new ZOVMfErrUpdate("TopObInMixPolyExactInputs"), false}};
  for (auto& c : cases) {
    updateError->SetUpdateError(c.error);
    // The test gives up its own reference once the error is set. The message id read below then
    // depends on the feature still holding the error.
    c.error->Release();
    EXPECT_EQ(c.polyhedral, CheckIfErrorIsPolyhedral(feature)) << c.error->GetMsgId();
  }
  updateError->UnsetUpdateError();
  EXPECT_FALSE(CheckIfErrorIsPolyhedral(feature));
  ZOVISpecObject_var none;
  EXPECT_FALSE(CheckIfErrorIsPolyhedral(none));
}

}  // namespace
