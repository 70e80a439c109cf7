// Which children of a pad or pocket the specification tree shows: the prism's visible-child
// services decide.
#include "ZOVIPrtPrismSVChildServices.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtPrismSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  // The services' code; the status is that of their creation (0 once made), not their own.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    ZOVIPrtPrismSVChildServices* services = nullptr;
    HRESULT rc = ZOVCreateZOVIPrtPrismSVChildServices(&services);
    if (FAILED(rc) || !services) return FAILED(rc) ? rc : E_FAIL;
    ZOVISpecObject_var prism(GetImpl());
    services->GetChildVisibility(prism, iContext, iChild.get(), oCode);
    services->Release();
    return rc;
  }
};

ZOVImplementClass(ZOVPrtPrismSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Prism");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtPrismSVChild);
