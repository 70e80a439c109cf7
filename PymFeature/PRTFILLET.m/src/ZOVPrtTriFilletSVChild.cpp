// Children of a tritangent fillet in the specification tree: its face selections shown (1), its
// limiting elements hidden (0), others as any feature's child.
#include "ZOVISpecAttrAccess.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtFilletAttributes.h"

class ZOVPrtTriFilletSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (ZOVPrtFilletAttributes::IsLimitingElement(GetImpl(), iChild)) return oCode = 0, S_OK;
    if (!ZOVISpecAttrAccess_var(GetImpl())) return E_FAIL;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtTriFilletSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "TritangentFillet");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtTriFilletSVChild);
