// Visible children of the close surface: B-rep selections are shown, the close element hidden.
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtCloseSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfBRep_var(iChild.get()) || ZOVIMfIntersectionEdge_var(iChild.get()) || ZOVIMfPointOnEdge_var(iChild.get())) {
      oCode = 1;
      return S_OK;
    }
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    if (SUCCEEDED(ClassifyKeyedChildAsHidden(ZOVKeySetPym::GetKeyCloseSurfaceCloseElement(), access, iChild, oCode)))
      return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtCloseSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "CloseSurface");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtCloseSVChild);
