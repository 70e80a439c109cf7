// Children of a setback: its value parameter hidden (0), others as any feature's child; E_FAIL for a
// setback without value parameter.
#include "ZOVIPrtSetBack.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtSetBackSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    ZOVISpecObject_var constraint, value;
    if (ZOVIPrtSetBack_var setback = ZOVIPrtSetBack_var(GetImpl())) setback->GetFilletCstAndValue(constraint, value);
    if (!value) return E_FAIL;
    if (value == iChild) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtSetBackSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "SetBack");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtSetBackSVChild);
