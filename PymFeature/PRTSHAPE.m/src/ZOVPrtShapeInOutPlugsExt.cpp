#include "ZOVPrtShapeInOutPlugsExt.h"

#include "ZOVKeySetMechMod.h"

ZOVImplementClass(ZOVPrtShapeInOutPlugsExt, CodeExtension, ZOVBaseUnknown, "MechanicalShapeFeature");
ZOVImplementTIE(ZOVIShapeInOutPlugs, ZOVPrtShapeInOutPlugsExt);

ZOVPrtShapeInOutPlugsExt::ZOVPrtShapeInOutPlugsExt() = default;
ZOVPrtShapeInOutPlugsExt::~ZOVPrtShapeInOutPlugsExt() = default;

ZOVISpecAttrKey* ZOVPrtShapeInOutPlugsExt::GetResultInKey() {
  ZOVISpecAttrAccess_var access(GetImpl());
  return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN(access);
}

ZOVISpecAttrKey* ZOVPrtShapeInOutPlugsExt::GetResultOutKey() {
  ZOVISpecAttrAccess_var access(GetImpl());
  return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT(access);
}
