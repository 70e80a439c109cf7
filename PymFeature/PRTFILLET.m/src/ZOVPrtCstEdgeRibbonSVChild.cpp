// Children of a constant edge ribbon: its B-rep references shown (1), its radius parameter and its
// spine hidden (0).
#include "ZOVISpecAttrAccess.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtCstEdgeRibbonSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
    // The spine's key is found by its name and given back by the holder.
    ZOVISpecAttrKey_var spine;
    spine.Attach(access->FindAttrKey(strRibbonSpine));
    if (spine && SUCCEEDED(ClassifyKeyedChildAsHidden(spine.get(), access, iChild, oCode))) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtCstEdgeRibbonSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "CstEdgeRibbon");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtCstEdgeRibbonSVChild);
