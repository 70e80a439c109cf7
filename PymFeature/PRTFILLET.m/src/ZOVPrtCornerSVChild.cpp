// Children of a corner: the setbacks it lists shown as its inputs (2), others as any feature's child.
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtCornerSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iChild || !access) return E_FAIL;
    if (SUCCEEDED(ClassifyKeyedChildAsCode2(ZOVKeySetPym::GetKeyBlendVertexSetBackList(), access, iChild, oCode)))
      return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtCornerSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Corner");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtCornerSVChild);
