#include "ZOVPrtAdapterPatternable.h"

#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecObject.h"

ZOVImplementAbstractClass(ZOVPrtAdapterPatternable, BOAImplementation, ZOVIPrtPatternable, nullptr);

ZOVPrtAdapterPatternable::ZOVPrtAdapterPatternable() = default;
ZOVPrtAdapterPatternable::~ZOVPrtAdapterPatternable() = default;

HRESULT ZOVPrtAdapterPatternable::CanBePatterned(ZOVBoolean& oAnswer) {
  oAnswer = 0;
  ZOVIShapeFeatureProperties_var properties(this);
  if (!properties) return E_FAIL;
  if (properties->CanBePatterned()) oAnswer = 1;
  return S_OK;
}

HRESULT ZOVPrtAdapterPatternable::GetShapeToPattern(ZOVISpecObject** oShape) {
  if (!oShape) return S_OK;
  // The base object keeps the spec object alive: hand it out without a reference of its own.
  ZOVISpecObject_var self(this);
  *oShape = self.get();
  return S_OK;
}
