// Children of a draft parameter or sub-domain: its face references and points on edges shown (1),
// its knowledge parameters hidden (0). A sub-domain holds no domain list here, so nothing of it is
// shown as an input.
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtDraftParamSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfBRep_var(iChild.get()) || ZOVIMfPointOnEdge_var(iChild.get())) return oCode = 1, S_OK;
    if (ZOVIVogParm_var(iChild->GetImpl())) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClassExtending(ZOVPrtDraftParamSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "DraftParam",
                           "LudDraftParam", "DraftSubDomain");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtDraftParamSVChild);
