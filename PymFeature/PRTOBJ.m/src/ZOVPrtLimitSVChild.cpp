/*
 * Gives code 0 to a child of a limit that is a parameter and leaves other children to the base
 * adapter; a null child is refused before oCode is written.
 */
#include "ZOVPrtLimitSVChild.h"

#include "ZOVIVogParm.h"

ZOVImplementClass(ZOVPrtLimitSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Limit");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtLimitSVChild);

ZOVPrtLimitSVChild::ZOVPrtLimitSVChild() = default;
ZOVPrtLimitSVChild::~ZOVPrtLimitSVChild() = default;

HRESULT ZOVPrtLimitSVChild::GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) {
  if (!iChild) return E_FAIL;
  if (ZOVIVogParm_var(iChild->GetImpl())) {
    oCode = 0;
    return S_OK;
  }
  return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
}
