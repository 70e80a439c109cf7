// 3D behaviour of the fillets, from their fillet workshop: a fillet of the part's solid (0) is a
// solid, one under a functional fillet (5) a solid only with the local modifier colour, one of a
// hybrid body's tool (-1) as its father decides; other workshops make shapes.
#include "ZOVIFillet.h"
#include "ZOVISpecObject.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtShape3DBehaviorExt.h"
#include "ZOVPrtSwitches.h"

class ZOVPrtFilletBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override {
    int workshop = 0;
    if (!WorkShop(workshop)) return ZOVMf3DBehaviorImpl::IsASolid();
    if (workshop == -1) {
      ZOVISpecObject_var spec(GetImpl());
      if (!spec) return E_FAIL;
      return FatherIsHybridTool(spec) ? S_OK : ZOVMf3DBehaviorImpl::IsASolid();
    }
    if (workshop == 0) return S_OK;
    return workshop == 5 && ZOVPrtSwitch(ZOVSwitch_prt_localmodifier_color) ? S_OK : E_FAIL;
  }
  HRESULT IsAShape() override {
    int workshop = 0;
    if (!WorkShop(workshop)) return ZOVMf3DBehaviorImpl::IsAShape();
    if (workshop == -1) {
      ZOVISpecObject_var spec(GetImpl());
      return spec && !FatherIsHybridTool(spec) ? ZOVMf3DBehaviorImpl::IsAShape() : E_FAIL;
    }
    return workshop == 0 || workshop == 5 ? E_FAIL : S_OK;
  }

 private:
  // False when the feature is no fillet; the workshop 0 when unread.
  bool WorkShop(int& oWorkShop) {
    ZOVIFillet_var fillet(GetImpl());
    if (!fillet) return false;
    oWorkShop = 0;
    if (FAILED(fillet->GetFilletWorkShop(oWorkShop))) oWorkShop = 0;
    return true;
  }
  static bool FatherIsHybridTool(const ZOVISpecObject_var& iSpec) {
    ZOVISpecObject_var father = iSpec->GetFather();
    return father && ZOVMecModServices::IsAnHybridTool(father.get());
  }
};

ZOVImplementClass(ZOVPrtFilletBehaviorImpl, BOAImplementation, ZOVMf3DBehaviorImpl, "Fillet");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtFilletBehaviorImpl);
