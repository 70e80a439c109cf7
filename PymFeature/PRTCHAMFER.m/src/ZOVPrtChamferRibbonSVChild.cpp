// Children of a chamfer ribbon: its B-rep references shown (1), its value parameters hidden (0).
#include "ZOVIMfBRep.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtChamferRibbonSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfBRep_var(iChild.get())) return oCode = 1, S_OK;
    if (ZOVIVogParm_var(iChild->GetImpl())) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtChamferRibbonSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "ChamferRibbon");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtChamferRibbonSVChild);
