/*
 * Specialises the general limit for holes: a type change also updates a flag attribute, a length
 * is rounded against the geometry's resolution before it is stored, and a bottom angle is added.
 * The type and length setters do their own part first, then hand over to ZOVPrtLimitExt, whose
 * StoreLength writes the value and notifies.
 */
#include "ZOVPrtHoleLimitExt.h"

#include <cmath>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIPrismLimit.h"
#include "ZOVIPrtAngularLimit.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIRevolLimit.h"
#include "ZOVISweepLimit.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtErrors.h"
#include "ZOVToleranceServices.h"

ZOVImplementClass(ZOVPrtHoleLimitExt, DataExtension, ZOVPrtLimitExt, "HoleLimit");
ZOVImplementTIE(ZOVIHoleLimit, ZOVPrtHoleLimitExt);
ZOVImplementTIE(ZOVIPrismLimit, ZOVPrtHoleLimitExt);
ZOVImplementTIE(ZOVIPrtAngularLimit, ZOVPrtHoleLimitExt);
ZOVImplementTIE(ZOVIRevolLimit, ZOVPrtHoleLimitExt);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtHoleLimitExt);
ZOVImplementTIE(ZOVISweepLimit, ZOVPrtHoleLimitExt);

ZOVPrtHoleLimitExt::ZOVPrtHoleLimitExt() = default;
ZOVPrtHoleLimitExt::~ZOVPrtHoleLimitExt() = default;

// The flag is written before the base refuses a code outside 0 to 6.
HRESULT ZOVPrtHoleLimitExt::SetLimitType(int iCode) {
  ZOVISpecAttrKey* flag = ZOVKeySetPym::GetKeyHoleLimitLength();
  int kind = HasAttribute(flag) ? GetAttrKind(flag) : tk_unknown;
  // The flag may be an integer or a boolean; one that is unset or of another kind is left alone.
  // Code 0 writes 1 and any other code writes 0.
  if ((kind == tk_integer || kind == tk_boolean) && TestAttributeValue(flag)) {
    if (kind == tk_integer)
      SetInteger(flag, iCode == 0 ? 1 : 0);
    else
      SetBoolean(flag, iCode == 0 ? 1 : 0);
  }
  return ZOVPrtLimitExt::SetLimitType(iCode);
}

double ZOVPrtHoleLimitExt::SnapLength(double iLength, double iThreshold, double iResolution) {
  // The negated comparison also catches a NaN resolution, and an infinite or NaN length comes back
  // untouched.
  if (!(iResolution > 0.0) || !std::isfinite(iLength)) return iLength;
  // Nearest multiple of the resolution: with 0.01, a length of 0.126 gives floor(12.6 + 0.5) = 13,
  // hence 0.13.
  double snapped = std::floor(iLength / iResolution + 0.5) * iResolution;
  return iThreshold > iLength - snapped ? snapped : iLength;
}

HRESULT ZOVPrtHoleLimitExt::SetLength(double iLength) {
  double threshold = ZOVExtremeScaleServices::ScaleTheValue(1e-7, Limit());
  // The resolution of the part's geometry when there is one, else the default of a model.
  ZOVIPrtContainer_var container(GetFeatContainer().get());
  ZOVBaseUnknown_var geometry = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVToleranceServices tolerances(geometry ? geometry.get() : Limit());
  return StoreLength(SnapLength(iLength, threshold, tolerances.GetToleranceForLengthes(2)));
}

ZOVIVogParm_var ZOVPrtHoleLimitExt::GetBottomAngleParm(ZOVIVogParm_var& oParm) {
  oParm = HeldParm(ZOVKeySetPym::GetKeyHoleLimitBottomAngle());
  return oParm;
}

HRESULT ZOVPrtHoleLimitExt::GetBottomAngle(double& oAngle) {
  ZOVIParmAsStored_var stored(HeldParm(ZOVKeySetPym::GetKeyHoleLimitBottomAngle()).get());
  oAngle = stored->ValueStored();
  return S_OK;
}

HRESULT ZOVPrtHoleLimitExt::SetBottomAngle(double iAngle) {
  ZOVIParmAsStored_var stored(HeldParm(ZOVKeySetPym::GetKeyHoleLimitBottomAngle()).get());
  return stored->ValuateStored(iAngle);
}
