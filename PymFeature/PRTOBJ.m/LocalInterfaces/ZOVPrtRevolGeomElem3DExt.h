#ifndef ZOVPrtRevolGeomElem3DExt_h
#define ZOVPrtRevolGeomElem3DExt_h
// The shaft and groove check of a planar wireframe element.
#include "ZOVClassMacros.h"
#include "ZOVIPrtRevolMonoDimPlanarResult.h"

class ZOVPrtRevolGeomElem3DExt : public ZOVIPrtRevolMonoDimPlanarResult {
  ZOVDeclareClass;

 public:
  ZOVPrtRevolGeomElem3DExt();
  ~ZOVPrtRevolGeomElem3DExt() override;

  int CheckContours(int iFlag, int& oErrorId) override;
};

#endif
