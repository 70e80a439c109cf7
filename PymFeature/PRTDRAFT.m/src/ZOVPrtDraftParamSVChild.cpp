// Children of a draft parameter: its face references and points on edges shown (1), its knowledge
// parameters hidden (0).
#include "ZOVIMfPointOnEdge.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtDraftParamSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfPointOnEdge_var(iChild.get())) return oCode = 1, S_OK;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClassExtending(ZOVPrtDraftParamSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "DraftParam",
                           "LudDraftParam");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtDraftParamSVChild);
