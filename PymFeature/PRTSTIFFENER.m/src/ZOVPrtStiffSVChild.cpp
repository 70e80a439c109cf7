// Children of a stiffener in the specification tree: references to other features' topology shown
// (1); its two thickness parameters and its profile elements hidden (0); others as any feature's.
#include "ZOVIPrtStiffener.h"
#include "ZOVIStiffener.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtBuildRun.h"

class ZOVPrtStiffSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  // E_FAIL for a null child.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    ZOVIStiffener_var stiffener(GetImpl());
    ZOVIPrtStiffener_var prtStiffener(GetImpl());
    if (IsKnowledgeParameter(iChild)) {
      // Its two thickness parameters hidden, any other one as any feature's.
      ZOVIVogParm_var top, value;
      if (stiffener) stiffener->GetThicknessTopParm(top);
      if (prtStiffener) prtStiffener->GetThicknessValueParm(value);
      for (const ZOVIVogParm_var& p : {top, value})
        if (p && p->GetImpl() == iChild->GetImpl()) return oCode = 0, S_OK;
    } else if (stiffener && IsAmong(iChild, ZOVPrtElementsOfProfile(stiffener->GetProfile()))) {
      return oCode = 0, S_OK;
    }
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtStiffSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Stiffener");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtStiffSVChild);
