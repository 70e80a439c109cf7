/*
 * Classifies a child of a center curve by first trying it as the B-rep reference held under the
 * curve key, then by the adapter's general rule.
 */
#include "ZOVPrtCenterCurveSVChild.h"

#include "ZOVKeySetPym.h"

ZOVImplementClass(ZOVPrtCenterCurveSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "CenterCurve");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtCenterCurveSVChild);

ZOVPrtCenterCurveSVChild::ZOVPrtCenterCurveSVChild() = default;
ZOVPrtCenterCurveSVChild::~ZOVPrtCenterCurveSVChild() = default;

HRESULT ZOVPrtCenterCurveSVChild::GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) {
  if (!iChild) return E_FAIL;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return E_FAIL;
  // Classification works on a copy, so a failed try leaves oCode as the caller set it.
  int code = oCode;
  if (SUCCEEDED(ClassifyKeyedChildAsBRep(ZOVKeySetPym::GetKeyCenterCurveItem(access), access, iChild, code))) {
    oCode = code;
    return S_OK;
  }
  return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
}
