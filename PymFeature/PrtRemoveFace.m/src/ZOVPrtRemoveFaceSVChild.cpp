// Children of a remove face in the specification tree: a limiting support that is a B-rep reference
// is shown (1), one that is a feature hidden (0); other children as any feature's.
#include "ZOVIMfBRep.h"
#include "ZOVIRemoveFace.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtRemoveFaceSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    ZOVListValZOVISpecObject_var supports;
    ZOVIRemoveFace_var removeFace(GetImpl());
    if (removeFace) removeFace->GetLimitingSupports(supports);
    const ZOVBaseUnknown* child = iChild->GetImpl();
    for (const ZOVISpecObject_var& support : supports)
      if (support && support->GetImpl() == child) return oCode = ZOVIMfBRep_var(iChild.get()) ? 1 : 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtRemoveFaceSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "RemoveFace");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtRemoveFaceSVChild);
