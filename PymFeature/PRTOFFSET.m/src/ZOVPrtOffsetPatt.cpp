// Patternability of the thick surface: it is not offered to patterns.
#include "ZOVPrtSurfaceFeatureAdapters.h"

class ZOVPrtOffsetPatt : public ZOVPrtNotPatternable {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtOffsetPatt, BOAImplementation, ZOVIPrtToPattern, "ThickSurface");
ZOVImplementBOA(ZOVIPrtToPattern, ZOVPrtOffsetPatt);
