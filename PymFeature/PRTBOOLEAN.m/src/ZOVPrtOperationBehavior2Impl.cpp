// Volume behaviour of the boolean operations between bodies: a volume operation (context 4) is a
// volume.
#include "ZOVClassMacros.h"
#include "ZOVMf3DBehavior2Adapter.h"
#include "ZOVKeySetPym.h"

// Tells volume operations from the others by the context attribute stored on the operation.
class ZOVPrtOperationBehavior2Impl : public ZOVMf3DBehavior2Adapter {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return ZOVMf3DBehavior2Adapter::IsAVolume();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationContext();
    // Zero stays when the attribute is absent or fails its value test, so the answer is then
    // E_FAIL. The adapter decides only for an object without attribute access.
    int context = 0;
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetIntegerValue(key, context);
    return context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtOperationBehavior2Impl, BOAImplementation, ZOVMf3DBehavior2Adapter, "BooleanOperation");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtOperationBehavior2Impl);
