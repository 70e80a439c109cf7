#include "ZOVJubQelFeatureCompatibility.h"

#include "ZOVSpecObject.h"

namespace {
const char kMark[] = "JubQelWyxIncompatible";
}  // namespace

HRESULT ZOVJubQelFeatureCompatibility::MakeQelJubWyxIncompatible(ZOVBaseUnknown* iFeature) {
  if (!iFeature) return E_INVALIDARG;
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iFeature);
  if (!o) return E_FAIL;
  return o->SetIntegerMark(kMark, 1);
}

int ZOVJubQelFeatureCompatibility::IsQelJubWyxIncompatible(ZOVBaseUnknown* iFeature) {
  ZOVSpecObject* o = iFeature ? ZOVSpecObject::NativeOf(iFeature) : nullptr;
  return o && o->GetIntegerMark(kMark) ? 1 : 0;
}
