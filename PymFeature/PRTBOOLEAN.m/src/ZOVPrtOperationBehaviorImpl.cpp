// 3D behaviour of the boolean operations between bodies: an operation in a body is a solid; a
// volume operation (context 4) is a volume and a shape, not a solid.
#include "ZOVIMf3DBehavior2.h"
#include "ZOVPrtShape3DBehaviorExt.h"

class ZOVPrtOperationBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override { return IsVolume() ? E_FAIL : S_OK; }
  HRESULT IsAShape() override {
    if (IsVolume()) return S_OK;
    return IsASolid() == S_OK ? E_FAIL : S_OK;
  }
  HRESULT IsADatum() override { return E_FAIL; }

 private:
  bool IsVolume() {
    ZOVIMf3DBehavior2_var behavior(GetImpl());
    return behavior && behavior->IsAVolume() == S_OK;
  }
};

ZOVImplementClass(ZOVPrtOperationBehaviorImpl, BOAImplementation, ZOVPrtShape3DBehaviorExt, "BooleanOperation");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtOperationBehaviorImpl);
