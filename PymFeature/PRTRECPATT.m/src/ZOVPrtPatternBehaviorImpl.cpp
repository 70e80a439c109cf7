// 3D behaviour of the patterns: a pattern of surfaces (contexts 1 and 4) is a shape, any other a
// solid. A pattern whose context cannot be read is a solid in a hybrid body and otherwise behaves
// as any shape feature.
#include "ZOVISpecObject.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtPatternContext.h"
#include "ZOVPrtShape3DBehaviorExt.h"

class ZOVPrtPatternBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override {
    const ZOVPrtPatternContext context(GetImpl());
    if (!context.isPattern) return ZOVMf3DBehaviorImpl::IsASolid();
    if (context.readable) return context.OfSurfaces() ? E_FAIL : S_OK;
    ZOVISpecObject_var spec(GetImpl());
    if (!spec) return E_FAIL;
    return InHybridBody(spec) ? S_OK : ZOVMf3DBehaviorImpl::IsASolid();
  }
  HRESULT IsAShape() override {
    const ZOVPrtPatternContext context(GetImpl());
    if (!context.isPattern) return ZOVMf3DBehaviorImpl::IsAShape();
    if (context.readable) return context.OfSurfaces() ? S_OK : E_FAIL;
    ZOVISpecObject_var spec(GetImpl());
    if (!spec) return E_FAIL;
    return InHybridBody(spec) ? E_FAIL : ZOVMf3DBehaviorImpl::IsAShape();
  }

 private:
  static bool InHybridBody(const ZOVISpecObject_var& iSpec) {
    ZOVISpecObject_var father = iSpec->GetFather();
    return father && ZOVMecModServices::IsAnHybridTool(father.get());
  }
};

ZOVImplementClassExtending(ZOVPrtPatternBehaviorImpl, BOAImplementation, ZOVPrtShape3DBehaviorExt, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtPatternBehaviorImpl);
