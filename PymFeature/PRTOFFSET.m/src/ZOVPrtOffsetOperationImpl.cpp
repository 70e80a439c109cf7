// 3D behaviour of the thick surface: a shape and not a solid exactly when it works on a volume.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVPrtOffsetOperationImpl : public ZOVPrtContextBehavior<ZOVKeySetPym::GetKeyThickSurfaceOffsetContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtOffsetOperationImpl, BOAImplementation, ZOVMf3DBehaviorImpl, "ThickSurface");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtOffsetOperationImpl);
