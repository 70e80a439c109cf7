// Hands the removal of an extended object to the native ZOVSpecObject behind it.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfLifeCycleObjectAdapter.h"

#include "ZOVSpecObject.h"

ZOVMfLifeCycleObjectAdapter::ZOVMfLifeCycleObjectAdapter() = default;
ZOVMfLifeCycleObjectAdapter::~ZOVMfLifeCycleObjectAdapter() = default;

HRESULT ZOVMfLifeCycleObjectAdapter::remove(int iForCloseContext) {
  ZOVSpecObject* native = ZOVSpecObject::NativeOf(GetImpl());
  if (!native) return E_FAIL;
  // The qualified name bypasses virtual dispatch, so no override of remove is entered here.
  return native->ZOVSpecObject::remove(iForCloseContext);
}

ZOVImplementAbstractClass(ZOVMfLifeCycleObjectAdapter, BOAImplementation, LifeCycleObject, nullptr);
