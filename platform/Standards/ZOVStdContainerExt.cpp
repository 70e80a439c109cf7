// The standard manager of a part's feature container: a manager of its own, made on first use, whose
// standards live as long as the container.
#include "ZOVClassMacros.h"
#include "ZOVStdServices.h"

#undef ZOV_FRAMEWORK_NAME
#define ZOV_FRAMEWORK_NAME "Standards"

class ZOVStdContainerExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVIStandardManager_OPS(ZOV_DECLARE_METHOD)
  ZOVIStandardValue_OPS(ZOV_DECLARE_METHOD)

 private:
  ZOVIStandardManager* Manager() {
    if (!_manager) {
      _manager = ZOVStdServices::CreateStandardManager();
      ZOVIStandardValue* v = nullptr;
      if (SUCCEEDED(_manager->QueryInterface(ZOVIStandardValue::ClassId(), (void**)&v))) _values.Attach(v);
    }
    return _manager.get();
  }
  ZOVIStandardValue* Values() {
    Manager();
    return _values.get();
  }
  ZOVIStandardManager_var _manager;
  ZOVIStandardValue_var _values;
};

#define ZOV_STD_MANAGER_OP(ret, name, params, args) ZOVForwardTo(ZOVStdContainerExt, Manager, ret, name, params, args)
#define ZOV_STD_VALUE_OP(ret, name, params, args) ZOVForwardTo(ZOVStdContainerExt, Values, ret, name, params, args)
ZOVIStandardManager_OPS(ZOV_STD_MANAGER_OP)
ZOVIStandardValue_OPS(ZOV_STD_VALUE_OP)

ZOVImplementClass(ZOVStdContainerExt, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementTIE(ZOVIStandardManager, ZOVStdContainerExt);
ZOVImplementTIE(ZOVIStandardValue, ZOVStdContainerExt);
