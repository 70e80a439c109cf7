/*
 * Classifies a child of an axis by first trying it as the B-rep reference held under the direction
 * key, and leaves other children to the adapter's general rule. A null child or an object without
 * attribute access fails.
 */
#include "ZOVPrtAxis1SVChild.h"

#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"

ZOVImplementClass(ZOVPrtAxis1SVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Axis1");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtAxis1SVChild);

ZOVPrtAxis1SVChild::ZOVPrtAxis1SVChild() = default;
ZOVPrtAxis1SVChild::~ZOVPrtAxis1SVChild() = default;

HRESULT ZOVPrtAxis1SVChild::GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) {
  if (!iChild) return E_FAIL;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return E_FAIL;
  if (SUCCEEDED(ClassifyKeyedChildAsBRep(ZOVKeySetPym::GetKeyAxis1Direction(), access, iChild, oCode))) return S_OK;
  return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
}
