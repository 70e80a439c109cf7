// 3D behaviour of the close surface: one of close context 4 is a volume and a shape, any other a
// solid.
#include "ZOVKeySetPym.h"
#include "ZOVPrtShape3DBehaviorExt.h"

class ZOVPrtCloseBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override {
    int context = 0;
    if (!Context(context)) return S_OK;
    return context == 4 ? E_FAIL : S_OK;
  }
  HRESULT IsAShape() override {
    int context = 0;
    if (!Context(context)) return E_FAIL;
    return context == 4 ? S_OK : E_FAIL;
  }
  HRESULT IsADatum() override { return E_FAIL; }

 private:
  // False without attribute access.
  bool Context(int& oContext) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return false;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCloseSurfaceCloseContext();
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetIntegerValue(key, oContext);
    return true;
  }
};

ZOVImplementClass(ZOVPrtCloseBehaviorImpl, BOAImplementation, ZOVPrtShape3DBehaviorExt, "CloseSurface");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtCloseBehaviorImpl);
