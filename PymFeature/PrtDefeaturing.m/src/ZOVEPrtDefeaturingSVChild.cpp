// Children of a defeaturing or of one of its filters in the specification tree: B-rep references
// (a draft filter's pulling direction) shown; knowledge parameters and filters hidden; others as any
// feature's.
#include "ZOVIMfBRep.h"
#include "ZOVIPrtDefeaturingFilter.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVEPrtDefeaturingSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfBRep_var(iChild.get())) return oCode = 1, S_OK;
    if (ZOVIVogParm_var(iChild.get()) || ZOVIPrtDefeaturingFilter_var(iChild.get())) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClassExtending(ZOVEPrtDefeaturingSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Defeaturing",
                           "DefeaturingBaseFilter");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVEPrtDefeaturingSVChild);
