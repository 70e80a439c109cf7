#include "ZOVJubQelFeatureCompatibility.h"

#include "ZOVSpecObject.h"

namespace {
const char kMark[] = "JubQelWyxIncompatible";
}  // namespace

HRESULT ZOVJubQelFeatureCompatibility::MakeQelJubWyxIncompatible(ZOVBaseUnknown* iFeature) {
  if (!iFeature) return E_INVALIDARG;
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iFeature);
  if (!o) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(kMark);
  if (!o->HasAttribute(key)) o->AddAttribute(kMark, tk_integer, sp_NEUTRAL);
  return o->SetInteger(key, 1);
}

int ZOVJubQelFeatureCompatibility::IsQelJubWyxIncompatible(ZOVBaseUnknown* iFeature) {
  ZOVSpecObject* o = iFeature ? ZOVSpecObject::NativeOf(iFeature) : nullptr;
  if (!o) return 0;
  ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(kMark);
  int value = 0;
  return o->HasAttribute(key) && SUCCEEDED(o->GetIntegerValue(key, value)) && value ? 1 : 0;
}
