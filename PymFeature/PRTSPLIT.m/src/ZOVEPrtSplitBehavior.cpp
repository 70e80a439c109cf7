// 3D behaviour of the split: a shape and not a solid exactly when it works on a volume.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEPrtSplitBehavior : public ZOVPrtVolumeContextBehavior<ZOVPrtSplitContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEPrtSplitBehavior, BOAImplementation, ZOVPrtShape3DBehaviorExt, "Split");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVEPrtSplitBehavior);
