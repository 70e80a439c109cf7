// Children of a hole limit in the specification tree: its knowledge parameters (the depth and the
// bottom angle) are edited through the hole and hidden; any other child as every feature's.
#include "ZOVIVogParm.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtHoleLimitSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIVogParm_var(iChild->GetImpl())) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtHoleLimitSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "HoleLimit");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtHoleLimitSVChild);
