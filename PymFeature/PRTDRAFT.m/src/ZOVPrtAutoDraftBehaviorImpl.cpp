// 3D behaviour of the automatic draft: a solid where the host says so, never a shape or a datum.
#include "ZOVPrtShape3DBehaviorExt.h"

class ZOVPrtAutoDraftBehaviorImpl : public ZOVPrtShape3DBehaviorExt {
  ZOVDeclareClass;

 public:
  HRESULT IsASolid() override { return ZOVMf3DBehaviorImpl::IsASolid(); }
};

ZOVImplementClass(ZOVPrtAutoDraftBehaviorImpl, BOAImplementation, ZOVPrtShape3DBehaviorExt, "AutoDraft");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtAutoDraftBehaviorImpl);
