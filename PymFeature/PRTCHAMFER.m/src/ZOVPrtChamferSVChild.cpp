// Children of a chamfer in the specification tree: its ribbons and corner vertices shown as its
// inputs (2), others as any feature's child.
#include "ZOVIPrtChamfer.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtChamferSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    if (SUCCEEDED(ClassifyKeyedChildAsCode2(ZOVKeySetPym::GetKeyChamferRibbonList(), access, iChild, oCode)))
      return S_OK;
    ZOVListValZOVISpecObject_var corners;
    if (ZOVIPrtChamfer_var chamfer = ZOVIPrtChamfer_var(GetImpl())) chamfer->GetCornerVertices(corners);
    if (IsAmong(corners, iChild)) return oCode = 2, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtChamferSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Chamfer");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtChamferSVChild);
