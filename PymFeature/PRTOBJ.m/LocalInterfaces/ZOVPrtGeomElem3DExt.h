#ifndef ZOVPrtGeomElem3DExt_h
#define ZOVPrtGeomElem3DExt_h
// ZOVIPrtMonoDimPlanarResult of a wireframe element ("GeometricalElement3D"), offered only for the
// elements that pass ZOVPrtGeomElem3DMonoDimPlanarResultPreCond (a planar one-dimensional result).
#include "ZOVClassMacros.h"
#include "ZOVPrtMonoDimPlanarResult.h"

class ZOVPrtGeomElem3DExt : public ZOVPrtMonoDimPlanarResult {
  ZOVDeclareClass;

 public:
  ZOVPrtGeomElem3DExt();
  ~ZOVPrtGeomElem3DExt() override;
};

#endif
