// Characteristic point and direction of the thick surface: its body's centre of gravity and its
// reference normal.
#include "ZOVPrtSurfaceFeatureAdapters.h"

class ZOVPrtOffsetCharactGE : public ZOVPrtBodyCharactGE {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtOffsetCharactGE, BOAImplementation, ZOVICharacteristicGeomElem, "ThickSurface");
ZOVImplementBOA(ZOVICharacteristicGeomElem, ZOVPrtOffsetCharactGE);
