// Patternability of the close surface: it is not offered to patterns.
#include "ZOVPrtSurfaceFeatureAdapters.h"

class ZOVPrtClosePatt : public ZOVPrtNotPatternable {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtClosePatt, BOAImplementation, ZOVIPrtToPattern, "CloseSurface");
ZOVImplementBOA(ZOVIPrtToPattern, ZOVPrtClosePatt);
