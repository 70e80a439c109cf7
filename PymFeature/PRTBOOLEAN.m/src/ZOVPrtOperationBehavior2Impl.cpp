// Volume behaviour of the boolean operations between bodies: a volume operation (context 4) is a
// volume.
#include "ZOVClassMacros.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVKeySetPym.h"

class ZOVPrtOperationBehavior2Impl : public virtual ZOVIMf3DBehavior2 {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationContext();
    int context = 0;
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetIntegerValue(key, context);
    return context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtOperationBehavior2Impl, BOAImplementation, ZOVIMf3DBehavior2, "BooleanOperation");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtOperationBehavior2Impl);
