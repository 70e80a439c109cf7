#include "ZOVPrtShapeFeatureTypeExt.h"

#include "ZOVISpecAttrAccess.h"

ZOVImplementClass(ZOVPrtShapeFeatureTypeExt, BOAImplementation, ZOVILudFeatureType, "MechanicalShapeFeature");
ZOVImplementBOA(ZOVILudFeatureType, ZOVPrtShapeFeatureTypeExt);

ZOVPrtShapeFeatureTypeExt::ZOVPrtShapeFeatureTypeExt() = default;
ZOVPrtShapeFeatureTypeExt::~ZOVPrtShapeFeatureTypeExt() = default;

namespace {
const char kFeatureKeep[] = "FeatureKeep";
}

HRESULT ZOVPrtShapeFeatureTypeExt::GetFeatureKeepMode(int& oMode) {
  oMode = 0;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return S_OK;
  ZOVISpecAttrKey* key = access->GetAttrKey(kFeatureKeep);
  int value = 0;
  if (key && access->HasAttribute(key) && SUCCEEDED(access->GetIntegerValue(key, value))) oMode = value & 3;
  return S_OK;
}

HRESULT ZOVPrtShapeFeatureTypeExt::AddFeatureKeepMode(unsigned int iMode) {
  if (iMode > 2) return E_FAIL;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return S_OK;
  ZOVISpecAttrKey* key = access->GetAttrKey(kFeatureKeep);
  if (!key || !access->HasAttribute(key)) return S_OK;
  int value = 0;
  access->GetIntegerValue(key, value);  // no value yet: 0
  access->SetInteger(key, value | static_cast<int>(iMode));
  return S_OK;
}

HRESULT ZOVPrtShapeFeatureTypeExt::IsFeatureKeepModeAvailable() { return S_OK; }
HRESULT ZOVPrtShapeFeatureTypeExt::GetDefaultFeatureKeepMode(int&) { return E_FAIL; }
HRESULT ZOVPrtShapeFeatureTypeExt::RemoveFeatureKeepMode(unsigned int) { return S_OK; }
HRESULT ZOVPrtShapeFeatureTypeExt::GetFeatureKeepModeLabel(ZOVUnicodeString&) { return E_NOTIMPL; }
