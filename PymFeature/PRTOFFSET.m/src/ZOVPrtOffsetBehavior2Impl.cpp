// Volume behaviour of the thick surface: a volume in context 4.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVPrtOffsetBehavior2Impl : public ZOVPrtContextBehavior2<ZOVKeySetPym::GetKeyThickSurfaceOffsetContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtOffsetBehavior2Impl, BOAImplementation, ZOVIMf3DBehavior2, "ThickSurface");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtOffsetBehavior2Impl);
