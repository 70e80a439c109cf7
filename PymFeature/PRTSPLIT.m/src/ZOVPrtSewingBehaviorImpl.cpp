// 3D behaviour of the sew surface: in the part's solid (context 0) a solid, on a support's body
// (contexts 1 and 4) a shape; without sewing data the framework's answers.
#include "ZOVPrtSuSplitAdapters.h"

class ZOVPrtSewingBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override {
    int context = 0;
    if (!ZOVPrtSewingContext(GetImpl(), context)) return ZOVPrtShape3DBehaviorExt::IsASolid();
    return context == 0 ? S_OK : E_FAIL;
  }
  HRESULT IsAShape() override {
    int context = 0;
    if (!ZOVPrtSewingContext(GetImpl(), context)) return ZOVPrtShape3DBehaviorExt::IsAShape();
    return context == 1 || context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtSewingBehaviorImpl, BOAImplementation, ZOVPrtShape3DBehaviorExt, "SewSurface");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtSewingBehaviorImpl);
