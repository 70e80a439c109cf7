// Gives the fixed answers of a platform without functional counterparts: a lookup fails with a
// null object, and no object is named by rule.
#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIPrtFunctionalServices.h"

namespace {

// No feature of this platform has a functional counterpart.
class ZOVPrtFunctionalServices : public ZOVIPrtFunctionalServices {
 public:
  HRESULT GetFunctionalObject(ZOVBaseUnknown* iFeature, ZOVBaseUnknown_var& oObject) override {
    oObject = ZOVBaseUnknown_var();
    return iFeature ? E_FAIL : E_INVALIDARG;
  }
  // S_FALSE is the "no" answer, yet it passes SUCCEEDED; compare with S_OK.
  HRESULT IsNamedByRule(ZOVBaseUnknown* iObject) override { return iObject ? S_FALSE : E_INVALIDARG; }
};

}  // namespace

HRESULT ZOVCreateZOVIPrtFunctionalServices(ZOVIPrtFunctionalServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = new ZOVPrtFunctionalServices;
  return S_OK;
}
