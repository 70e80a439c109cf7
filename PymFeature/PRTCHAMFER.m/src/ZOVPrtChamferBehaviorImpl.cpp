// 3D behaviour of the chamfer: a chamfer of the part's solid is a solid, one of a support feature
// (contexts 1 and 4) a shape; one under a functional chamfer (5) is a solid only with the local
// modifier colour.
#include "ZOVIChamfer.h"
#include "ZOVPrtShape3DBehaviorExt.h"
#include "ZOVPrtSwitches.h"

class ZOVPrtChamferBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override {
    ZOVIChamfer_var chamfer(GetImpl());
    if (!chamfer) return ZOVMf3DBehaviorImpl::IsASolid();
    int context = 0;
    chamfer->GetChamferContext(context);
    if (context == 0) return S_OK;
    return context == 5 && ZOVPrtSwitch(ZOVSwitch_prt_localmodifier_color) ? S_OK : E_FAIL;
  }
  HRESULT IsAShape() override {
    ZOVIChamfer_var chamfer(GetImpl());
    if (!chamfer) return ZOVMf3DBehaviorImpl::IsAShape();
    int context = 0;
    chamfer->GetChamferContext(context);
    return context == 1 || context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtChamferBehaviorImpl, BOAImplementation, ZOVPrtShape3DBehaviorExt, "Chamfer");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtChamferBehaviorImpl);
