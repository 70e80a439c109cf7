// Children of a draft: its B-rep references shown (1); its parameters and the elements and lists it
// is specified by hidden (0); its sub-domain shown as an input (2); others as any feature's child.
#include "ZOVIPrtDraft.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtDraftSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    ZOVIPrtDraft_var draft(GetImpl());
    if (!draft) return E_FAIL;
    ZOVISpecAttrAccess_var access(GetImpl());
    for (ZOVISpecAttrKey* key :
         {ZOVKeySetPym::GetKeyDraftPullingDirectionElement(), ZOVKeySetPym::GetKeyDraftPullingDirectionElement2(),
          ZOVKeySetPym::GetKeyDraftReferenceElement(), ZOVKeySetPym::GetKeyDraftSecondElement(),
          ZOVKeySetPym::GetKeyDraftThirdElement(), ZOVKeySetPym::GetKeyDraftElementList(),
          ZOVKeySetPym::GetKeyDraftSecondElementList()})
      if (SUCCEEDED(ClassifyKeyedChildAsHidden(key, access, iChild, oCode))) return S_OK;
    if (SUCCEEDED(ClassifyKeyedChildAsCode2(ZOVKeySetPym::GetKeyDraftDomain(), access, iChild, oCode))) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtDraftSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Draft");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtDraftSVChild);
