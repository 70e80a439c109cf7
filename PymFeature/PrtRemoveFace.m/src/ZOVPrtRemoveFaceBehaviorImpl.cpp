// 3D behaviour of the remove face: in the part's solid (context 0) a solid, on a support's body
// (contexts 1 and 4) a shape; any other context neither.
#include "ZOVIRemoveFace.h"
#include "ZOVPrtShape3DBehaviorExt.h"

class ZOVPrtRemoveFaceBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override {
    int context = 0;
    if (!Context(context)) return ZOVPrtShape3DBehaviorExt::IsASolid();
    return context == 0 ? S_OK : E_FAIL;
  }
  HRESULT IsAShape() override {
    int context = 0;
    if (!Context(context)) return ZOVPrtShape3DBehaviorExt::IsAShape();
    return context == 1 || context == 4 ? S_OK : E_FAIL;
  }

 private:
  // False when the feature answers no ZOVIRemoveFace.
  bool Context(int& oContext) {
    ZOVIRemoveFace_var removeFace(GetImpl());
    if (!removeFace) return false;
    removeFace->GetContext(oContext);
    return true;
  }
};

ZOVImplementClass(ZOVPrtRemoveFaceBehaviorImpl, BOAImplementation, ZOVPrtShape3DBehaviorExt, "RemoveFace");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtRemoveFaceBehaviorImpl);
