#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIPrtFunctionalMPDServices.h"

#include "ZOVISpecObject.h"

namespace {

// Parts of this platform hold no functional features: the services answer as for such a part.
class ZOVPrtFunctionalMPDServices : public ZOVIPrtFunctionalMPDServices {
 public:
  HRESULT ListFunctionalHoles(const ZOVISpecObject_var& iPart, ZOVListValZOVISpecObject_var&, ZOVRawCollint&,
                              ZOVListPtrZOVMathTransformation&) override {
    return iPart ? S_OK : E_INVALIDARG;
  }
  HRESULT GetFunctionalObject(ZOVBaseUnknown* iContainer, int, ZOVBaseUnknown_var& oObject) override {
    oObject = ZOVBaseUnknown_var();
    return iContainer ? E_FAIL : E_INVALIDARG;
  }
};

}  // namespace

HRESULT ZOVCreateZOVIPrtFunctionalMPDServices(ZOVIPrtFunctionalMPDServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = new ZOVPrtFunctionalMPDServices;
  return S_OK;
}
