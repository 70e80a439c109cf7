/*
 * Reads and stores the result that a shape feature puts out. The keys of the result attributes are
 * looked up on the feature, GetResultOUT reads the result object through them, and SetBodyOUT puts
 * new bodies into that object. The first SetBodyOUT creates the result and replugs the features
 * that follow; later ones keep the object and replace its bodies.
 */
#include "ZOVPrtShapeFeatBody.h"

#include "ZOVIModelEvents.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechModNames.h"
#include "ZOVMfModel.h"

ZOVImplementAbstractClass(ZOVPrtShapeFeatBody, CodeExtension, ZOVMfShapeBodyImpl, nullptr);

ZOVPrtShapeFeatBody::ZOVPrtShapeFeatBody() = default;
ZOVPrtShapeFeatBody::~ZOVPrtShapeFeatBody() = default;

namespace {
// The attributes belong to the feature, so the access is taken from GetImpl and not from the
// extension.
ZOVISpecAttrAccess_var AccessOf(ZOVBaseUnknown* iExtension) { return ZOVISpecAttrAccess_var(iExtension->GetImpl()); }
}  // namespace

ZOVISpecAttrKey* ZOVPrtShapeFeatBody::GetResultInKey() {
  ZOVISpecAttrAccess_var access = AccessOf(this);
  return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN(access);
}

ZOVISpecAttrKey* ZOVPrtShapeFeatBody::GetResultOutKey() {
  ZOVISpecAttrAccess_var access = AccessOf(this);
  return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT(access);
}

ZOVISpecObject_var ZOVPrtShapeFeatBody::GetResultOUT() {
  ZOVISpecAttrAccess_var access = AccessOf(this);
  ZOVISpecAttrKey* key = GetResultOutKey();
  // A missing or valueless attribute, or one of another kind than an object or component, gives an
  // empty result and not an error.
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVISpecObject_var();
  int kind = access->GetAttrKind(key);
  if (kind != tk_specobject && kind != tk_component) return ZOVISpecObject_var();
  return access->GetSpecObject(key, 0);
}

// Returns S_OK even with no result, so callers must test oResult.
HRESULT ZOVPrtShapeFeatBody::GetResultOUT(ZOVIMmiMechanicalFeature_var& oResult) {
  ZOVISpecObject_var result = GetResultOUT();
  oResult = ZOVIMmiMechanicalFeature_var(result.get());
  return S_OK;
}

HRESULT ZOVPrtShapeFeatBody::SetBodyOUT(const ZOVBaseUnknown_var& iBody) { return ZOVMfShapeBodyImpl::SetBodyOUT(iBody); }

HRESULT ZOVPrtShapeFeatBody::SetBodyOUT(ZOVListValZOVBaseUnknown_var* iBodies) {
  // An empty list is passed on as null, so that both mean no bodies.
  if (iBodies && iBodies->Size() == 0) iBodies = nullptr;
  ZOVISpecAttrAccess_var access = AccessOf(this);
  ZOVISpecObject_var feature(GetImpl());
  if (!access || !feature) return S_OK;
  ZOVISpecObject_var result = GetResultOUT();
  if (!result) {
    ZOVITeskFeatureFactory_var factory(feature->GetFeatContainer().get());
    result = factory ? factory->InstanciateStartUp(MfSolidGeom, "") : ZOVISpecObject_var();
    // When no result can be made, the bodies are not stored and S_OK is still returned.
    if (!result) return S_OK;
    ZOVISpecAttrKey* outKey = GetResultOutKey();
    ZOVISpecAttrKey* listKey = ZOVKeySetMechMod::GetKeyMechanicalFeature_FtrList(access);
    // A feature made without its start-up's attributes gets them here.
    if (!access->HasAttribute(outKey)) feature->AddAttribute(outKey->GetName(), tk_component, sp_OUT);
    if (!access->HasAttribute(listKey)) feature->AddAttribute(listKey->GetName(), tk_list, tk_component, sp_OUT);
    // The result must be in place in both attributes before Replug below makes other features
    // consume it.
    access->SetSpecObject(outKey, result, 0, 0);
    access->SetSpecObject(listKey, result, 0, 0);
    ZOVMfModel::SetBodies(ZOVSpecObject::NativeOf(result), iBodies);
    // The features after this one now consume the new result.
    ZOVMfModel::Replug(ZOVMfModel::ToolOf(feature));
    return S_OK;
  }
  ZOVSpecObject* part = ZOVMfModel::PartOf(feature);
  ZOVIModelEvents_var events(part ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(part)) : nullptr);
  // The modification is announced on the part before the bodies are replaced, so listeners are
  // called while the result still has its old ones.
  if (events) events->DispatchModify(result);
  ZOVMfModel::SetBodies(ZOVSpecObject::NativeOf(result), iBodies);
  return S_OK;
}
