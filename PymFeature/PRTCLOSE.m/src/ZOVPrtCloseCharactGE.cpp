// Characteristic point and direction of the close surface: its body's centre of gravity and its
// reference normal.
#include "ZOVPrtSurfaceFeatureAdapters.h"

class ZOVPrtCloseCharactGE : public ZOVPrtBodyCharactGE {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtCloseCharactGE, BOAImplementation, ZOVICharacteristicGeomElem, "CloseSurface");
ZOVImplementBOA(ZOVICharacteristicGeomElem, ZOVPrtCloseCharactGE);
