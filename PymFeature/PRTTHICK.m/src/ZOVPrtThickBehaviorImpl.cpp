// 3D behaviour of the thickness: a shape and not a solid exactly when it works on a volume.

#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVPrtThickBehaviorImpl : public ZOVPrtContextBehavior<ZOVKeySetPym::GetKeyThicknessThickContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtThickBehaviorImpl, BOAImplementation, ZOVMf3DBehaviorImpl, "Thickness");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtThickBehaviorImpl);

