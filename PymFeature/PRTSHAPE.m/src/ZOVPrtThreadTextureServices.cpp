/*
 * Keeps a texture identifier on threads and threaded holes and tells the part when it changes.
 * Computing stores a string derived from the feature's name, the query reports whether a string is
 * present, and the reset unsets it. Computing and resetting accept the same features, and both
 * send the modify event only after the attribute was changed successfully.
 */
#include "ZOVPrtThreadTextureServices.h"

#include "ZOVIModelEvents.h"
#include "ZOVINewHole.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfModel.h"
#include "ZOVPrtStartUpNames.h"

namespace {

const char kTextureAttribute[] = "VisuThreadUUID";

bool IsHole(const ZOVISpecObject_var& iFeature) { return ZOVINewHole_var(iFeature.get()) != NULL_var; }

// A hole whose thread type cannot be read counts as not threaded.
bool IsThreadedHole(const ZOVISpecObject_var& iFeature) {
  ZOVINewHole_var hole(iFeature.get());
  int threaded = 0;
  return hole && SUCCEEDED(hole->GetThreadType(threaded)) && threaded != 0;
}

// Dereferences iFeature without a test, so callers must reject null first.
bool Qualifies(const ZOVISpecObject_var& iFeature) {
  return iFeature->IsSubTypeOf(strThread) || IsThreadedHole(iFeature);
}

void AnnounceDisplayChange(const ZOVISpecObject_var& iFeature) {
  ZOVSpecObject* part = ZOVMfModel::PartOf(iFeature.get());
  ZOVIModelEvents_var events(part ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(part)) : nullptr);
  if (events) events->DispatchModify(iFeature.get());
}

}  // namespace

HRESULT ComputeThreadTapTextureEffect(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return E_INVALIDARG;
  if (!Qualifies(iFeature)) return E_FAIL;
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleVisuThreadUUID(access);
  if (!access->HasAttribute(key) && !iFeature->AddAttribute(kTextureAttribute, tk_string, sp_NEUTRAL)) return E_FAIL;
  ZOVUnicodeString identifier = ZOVUnicodeString("ThreadTexture:") + iFeature->GetName();
  ZOVUnicodeString current;
  // The identifier follows the name: for "Thread.1" it is "ThreadTexture:Thread.1". If that is
  // already stored, no event is sent; after a renaming the next call writes the new string.
  if (SUCCEEDED(access->GetStringValue(key, current)) && current == identifier) return S_OK;
  HRESULT rc = access->SetString(key, identifier);
  if (FAILED(rc)) return rc;
  AnnounceDisplayChange(iFeature);
  return S_OK;
}

HRESULT IsVizualisationTextureAlreadyCreated(const ZOVISpecObject_var& iFeature, int& oCreated) {
  oCreated = 0;
  if (!iFeature) return E_INVALIDARG;
  // A hole that is no longer threaded answers 0 even if an identifier is still stored on it.
  if (IsHole(iFeature) && !IsThreadedHole(iFeature)) return S_OK;
  ZOVISpecAttrAccess_var access(iFeature.get());
  ZOVUnicodeString identifier;
  if (access && SUCCEEDED(access->GetStringValue(ZOVKeySetPym::GetKeyHoleVisuThreadUUID(access), identifier)) &&
      !identifier.IsNull())
    oCreated = 1;
  return S_OK;
}

HRESULT ResetThreadTapTextureEffect(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return E_INVALIDARG;
  if (!Qualifies(iFeature)) return E_FAIL;
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleVisuThreadUUID(access);
  // Nothing to unset is a success, and the part is not notified.
  if (!access->HasAttribute(key) || !access->TestAttributeValue(key)) return S_OK;
  HRESULT rc = access->UnsetAttributeValue(key);
  if (FAILED(rc)) return rc;
  AnnounceDisplayChange(iFeature);
  return S_OK;
}
