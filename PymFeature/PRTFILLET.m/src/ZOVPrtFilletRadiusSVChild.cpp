// Children of a radius point: its point or edge reference shown (1), its radius parameter hidden (0).
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtFilletRadiusSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (IsKnowledgeParameter(iChild)) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtFilletRadiusSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "FilletRadius");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtFilletRadiusSVChild);
