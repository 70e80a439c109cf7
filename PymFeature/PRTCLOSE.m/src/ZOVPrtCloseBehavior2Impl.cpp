// Volume behaviour of the close surface: one of close context 4 is a volume.
#include "ZOVClassMacros.h"
#include "ZOVMf3DBehavior2Adapter.h"
#include "ZOVKeySetPym.h"

class ZOVPrtCloseBehavior2Impl : public ZOVMf3DBehavior2Adapter {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return ZOVMf3DBehavior2Adapter::IsAVolume();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCloseSurfaceCloseContext();
    int context = 0;
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetIntegerValue(key, context);
    return context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtCloseBehavior2Impl, BOAImplementation, ZOVMf3DBehavior2Adapter, "CloseSurface");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtCloseBehavior2Impl);
