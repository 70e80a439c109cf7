// 3D behaviour of the align: a shape and not a solid exactly when it works on a volume.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEPrtAlignBehavior : public ZOVPrtVolumeContextBehavior<ZOVPrtAlignContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEPrtAlignBehavior, BOAImplementation, ZOVPrtShape3DBehaviorExt, "Align");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVEPrtAlignBehavior);
