// Answers queries about functional holes and objects for parts that have none. GetFunctionalObject
// can succeed only while a maker is installed; that pointer is shared by every instance of the
// service.
#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIPrtFunctionalMPDServices.h"

#include "ZOVISpecObject.h"

namespace {

ZOVPrtFunctionalObjectMaker sMaker = nullptr;

// Parts of this platform hold no functional features: the services answer as for such a part.
class ZOVPrtFunctionalMPDServices : public ZOVIPrtFunctionalMPDServices {
 public:
  HRESULT ListFunctionalHoles(const ZOVISpecObject_var& iPart, ZOVListValZOVISpecObject_var&, ZOVRawCollint&,
                              ZOVListPtrZOVMathTransformation&) override {
    // The output lists are left as they came, so entries already in them remain.
    return iPart ? S_OK : E_INVALIDARG;
  }
  HRESULT GetFunctionalObject(ZOVBaseUnknown* iContainer, int iFlag, ZOVBaseUnknown_var& oObject) override {
    // Cleared before any check, so a failed call never leaves an old object behind.
    oObject = ZOVBaseUnknown_var();
    if (!iContainer) return E_INVALIDARG;
    if (sMaker) oObject = sMaker(iContainer, iFlag);
    return oObject ? S_OK : E_FAIL;
  }
};

}  // namespace

void ZOVSetFunctionalObjectMakerForTests(ZOVPrtFunctionalObjectMaker iMaker) { sMaker = iMaker; }

HRESULT ZOVCreateZOVIPrtFunctionalMPDServices(ZOVIPrtFunctionalMPDServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = new ZOVPrtFunctionalMPDServices;
  return S_OK;
}
