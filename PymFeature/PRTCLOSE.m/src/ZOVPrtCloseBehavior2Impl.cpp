// Volume behaviour of the close surface: one of close context 4 is a volume.
#include "ZOVClassMacros.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVKeySetPym.h"

class ZOVPrtCloseBehavior2Impl : public virtual ZOVIMf3DBehavior2 {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCloseSurfaceCloseContext();
    int context = 0;
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetIntegerValue(key, context);
    return context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtCloseBehavior2Impl, BOAImplementation, ZOVIMf3DBehavior2, "CloseSurface");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtCloseBehavior2Impl);
