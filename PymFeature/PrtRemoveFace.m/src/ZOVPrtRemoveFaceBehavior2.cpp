// Volume behaviour of the remove face: its support's answer when the support has one, else a volume
// in context 4; an object that is no remove face answers as the host's adapter.
#include "ZOVClassMacros.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVMf3DBehavior2Adapter.h"
#include "ZOVIRemoveFace.h"
#include "ZOVISpecObject.h"

class ZOVPrtRemoveFaceBehavior2 : public ZOVMf3DBehavior2Adapter {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    ZOVIRemoveFace_var removeFace(GetImpl());
    if (!removeFace) return ZOVMf3DBehavior2Adapter::IsAVolume();
    ZOVISpecObject_var support;
    removeFace->GetSupport(support);
    if (ZOVIMf3DBehavior2_var behavior = ZOVIMf3DBehavior2_var(support.get()))
      return behavior->IsAVolume() >= 0 ? S_OK : E_FAIL;
    int context = 0;
    removeFace->GetContext(context);
    return context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtRemoveFaceBehavior2, BOAImplementation, ZOVMf3DBehavior2Adapter, "RemoveFace");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtRemoveFaceBehavior2);
