// 3D behaviour of the automatic fillet: a solid in workshop 0 (also when none is stored), a shape in
// workshop 1.
#include "ZOVIPrtAutoFillet.h"
#include "ZOVPrtShape3DBehaviorExt.h"

class ZOVPrtAutoFilletBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override {
    int workshop = 0;
    if (!Workshop(workshop)) return ZOVMf3DBehaviorImpl::IsASolid();
    return workshop == 0 ? S_OK : E_FAIL;
  }
  HRESULT IsAShape() override {
    int workshop = 0;
    if (!Workshop(workshop)) return ZOVMf3DBehaviorImpl::IsAShape();
    return workshop == 1 ? S_OK : E_FAIL;
  }

 private:
  // False for a feature that is no automatic fillet.
  bool Workshop(int& oWorkshop) {
    ZOVIPrtAutoFillet_var fillet(GetImpl());
    if (fillet) fillet->GetAutoFilletWorkshop(oWorkshop);
    return fillet != nullptr;
  }
};

ZOVImplementClass(ZOVPrtAutoFilletBehaviorImpl, BOAImplementation, ZOVPrtShape3DBehaviorExt, "AutoFillet");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtAutoFilletBehaviorImpl);
