#include "ZOVPrtShapeInOutAccessExt.h"

#include "ZOVKeySetMechMod.h"

ZOVImplementClass(ZOVPrtShapeInOutAccessExt, CodeExtension, ZOVBaseUnknown, "MechanicalShapeFeature");
ZOVImplementTIE(ZOVIShapeInOutAccess, ZOVPrtShapeInOutAccessExt);

ZOVPrtShapeInOutAccessExt::ZOVPrtShapeInOutAccessExt() = default;
ZOVPrtShapeInOutAccessExt::~ZOVPrtShapeInOutAccessExt() = default;

ZOVISpecAttrKey* ZOVPrtShapeInOutAccessExt::GetResultInKey() {
  ZOVISpecAttrAccess_var access(GetImpl());
  return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN(access);
}

ZOVISpecAttrKey* ZOVPrtShapeInOutAccessExt::GetResultOutKey() {
  ZOVISpecAttrAccess_var access(GetImpl());
  return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT(access);
}
