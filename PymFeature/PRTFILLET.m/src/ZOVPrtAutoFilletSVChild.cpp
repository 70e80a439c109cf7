// Children of an automatic fillet in the specification tree: its face references shown (1); its
// parameters and part elements hidden (0); others as any feature's child.
#include "ZOVIPrtAutoFillet.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtAutoFilletSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    return HideOwnInputs(iContext, iChild, oCode, [this] {
      ZOVListValZOVISpecObject_var elements;
      if (ZOVIPrtAutoFillet_var fillet = ZOVIPrtAutoFillet_var(GetImpl())) fillet->GetPartElements(elements);
      return elements;
    });
  }
};

ZOVImplementClass(ZOVPrtAutoFilletSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "AutoFillet");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtAutoFilletSVChild);
