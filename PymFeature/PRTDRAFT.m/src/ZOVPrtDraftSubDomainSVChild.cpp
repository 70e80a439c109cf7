// Children of a draft sub-domain: its B-rep references shown (1), its parameters hidden (0), the
// faces it groups shown as its inputs (2).
#include <memory>

#include "ZOVIPrtDraftSubDomain.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtDraftSubDomainSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    if (ZOVIPrtDraftSubDomain_var sub = ZOVIPrtDraftSubDomain_var(GetImpl())) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> elements(sub->GetElements());
      if (elements && IsAmong(iChild, *elements)) return oCode = 2, S_OK;
    }
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtDraftSubDomainSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "DraftSubDomain");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtDraftSubDomainSVChild);
