// Children of an automatic fillet in the specification tree: its face references shown (1); its
// parameters and part elements hidden (0); others as any feature's child.
#include "ZOVIPrtAutoFillet.h"
#include "ZOVISpecObject.h"
#include "ZOVIMfBRep.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtAutoFilletSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfBRep_var(iChild.get())) return oCode = 1, S_OK;
    if (IsKnowledgeParameter(iChild)) return oCode = 0, S_OK;
    ZOVListValZOVISpecObject_var elements;
    if (ZOVIPrtAutoFillet_var fillet = ZOVIPrtAutoFillet_var(GetImpl())) fillet->GetPartElements(elements);
    if (IsAmong(elements, iChild)) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtAutoFilletSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "AutoFillet");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtAutoFilletSVChild);
