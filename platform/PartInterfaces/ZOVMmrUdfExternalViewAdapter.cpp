#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIUdfExternalView.h"

ZOVImplementAbstractClass(ZOVMmrUdfExternalViewAdapter, BOAImplementation, ZOVIUdfExternalView, nullptr);

ZOVMmrUdfExternalViewAdapter::ZOVMmrUdfExternalViewAdapter() = default;
ZOVMmrUdfExternalViewAdapter::~ZOVMmrUdfExternalViewAdapter() = default;

HRESULT ZOVMmrUdfExternalViewAdapter::GetDuplicateComponents(const ZOVListValZOVISpecObject_var&,
                                                             ZOVListValZOVISpecObject_var*&) {
  return S_OK;
}

HRESULT ZOVMmrUdfExternalViewAdapter::GetDuplicateComponentsAndExtParent(const ZOVListValZOVISpecObject_var& iComponents,
                                                                         ZOVListValZOVISpecObject_var*& ioDuplicated,
                                                                         ZOVListValZOVISpecObject_var*&, int, int,
                                                                         ZOVListValZOVISpecObject_var*&) {
  return GetDuplicateComponents(iComponents, ioDuplicated);
}
