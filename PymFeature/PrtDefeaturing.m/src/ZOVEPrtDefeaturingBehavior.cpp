// 3D behaviour of the defeaturing: of context 4 a shape, else a solid.
#include "ZOVIPrtDefeaturing.h"
#include "ZOVPrtShape3DBehaviorExt.h"

// Maps the defeaturing context, read from the same object, onto two opposite answers: context 4
// makes IsAShape succeed and IsASolid fail, and another value, such as 0, does the reverse. When
// the object does not give ZOVIPrtDefeaturing, both queries fall back to the base class.
class ZOVEPrtDefeaturingBehavior : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override {
    int context = 0;
    if (!Context(context)) return ZOVPrtShape3DBehaviorExt::IsASolid();
    return context == 4 ? E_FAIL : S_OK;
  }
  HRESULT IsAShape() override {
    int context = 0;
    if (!Context(context)) return ZOVPrtShape3DBehaviorExt::IsAShape();
    return context == 4 ? S_OK : E_FAIL;
  }

 private:
  bool Context(int& oContext) {
    ZOVIPrtDefeaturing_var defeaturing(GetImpl());
    if (!defeaturing) return false;
    defeaturing->GetDefeaturingContext(oContext);
    return true;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingBehavior, BOAImplementation, ZOVPrtShape3DBehaviorExt, "Defeaturing");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVEPrtDefeaturingBehavior);
