// Children of a corner setback: its length parameter hidden (0), others as any feature's child.
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtCornerSetBackSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    ZOVISpecObject_var edge, length;
    if (ZOVIPrtSetBack_var setback = ZOVIPrtSetBack_var(GetImpl())) setback->GetFilletCstAndValue(edge, length);
    if (length && length == iChild) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtCornerSetBackSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "CornerSetback");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtCornerSetBackSVChild);
