#ifndef ZOVIPrtPrismSVChildServices_h
#define ZOVIPrtPrismSVChildServices_h
// Which objects below a pad or pocket (a prism) the specification tree shows. The services are
// created by class name: ZOVCreateZOVIPrtPrismSVChildServices.
#include "ZOVDictionary.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtPrismSVChildServices_OPS(X)                                                              \
  /* Visibility code of the child: 0 hidden, 1 shown, 2 no decision (the feature is no prism). S_OK;   \
     E_FAIL for a null child (code untouched). iUnused is not read. */                                 \
  X(HRESULT, GetChildVisibility, (ZOVISpecObject_var & iPrism, int iUnused, ZOVBaseUnknown* iChild, int& oCode), \
    (iPrism, iUnused, iChild, oCode))
#define ZOVIPrtPrismSVChildServices_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPrismSVChildServices_OPS(X)
ZOVDeclareInterface(ZOVIPrtPrismSVChildServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtPrismSVChildServices_OPS, "")

// The services of the class registered under "ZOVEPrtPrismSVChildServices" (one reference for the
// caller): S_OK; E_INVALIDARG for a null out pointer; E_FAIL when no such class is registered.
inline HRESULT ZOVCreateZOVIPrtPrismSVChildServices(ZOVIPrtPrismSVChildServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = nullptr;
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEPrtPrismSVChildServices");
  if (!made) return E_FAIL;
  HRESULT rc = made->QueryInterface(ZOVIPrtPrismSVChildServices::ClassId(), reinterpret_cast<void**>(oServices));
  made->Release();
  return SUCCEEDED(rc) && *oServices ? S_OK : E_FAIL;
}

#endif
