// Volume behaviour of the sew surface: a volume in context 4.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVPrtSewingBehavior2Impl : public ZOVPrtVolumeContextBehavior2<ZOVPrtSewingContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtSewingBehavior2Impl, BOAImplementation, ZOVIMf3DBehavior2, "SewSurface");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtSewingBehavior2Impl);
