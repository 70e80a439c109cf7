// Children of an automatic draft: its face references shown (1); its angle parameter, parting
// element and pulling element hidden (0); others as any feature's child.
#include "ZOVIPrtAutoDraft.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtAutoDraftSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    if (ZOVIPrtAutoDraft_var draft = ZOVIPrtAutoDraft_var(GetImpl())) {
      ZOVISpecObject_var pulling;
      draft->GetMPull(pulling);
      ZOVISpecObject* parting = nullptr;
      draft->GetPElem(ZOVISpecObject::ClassId(), reinterpret_cast<void**>(&parting));
      ZOVISpecObject_var partingVar(parting);
      if (parting) parting->Release();
      if ((pulling && pulling == iChild) || (partingVar && partingVar == iChild)) return oCode = 0, S_OK;
    }
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtAutoDraftSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "AutoDraft");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtAutoDraftSVChild);
