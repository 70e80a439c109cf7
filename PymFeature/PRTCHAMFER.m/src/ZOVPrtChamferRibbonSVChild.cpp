// Children of a chamfer ribbon: its B-rep references shown (1), its value parameters hidden (0).
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtChamferRibbonSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtChamferRibbonSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "ChamferRibbon");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtChamferRibbonSVChild);
