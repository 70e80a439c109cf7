#ifndef ZOVPrtPrismGeomElem3DExt_h
#define ZOVPrtPrismGeomElem3DExt_h
// The pad and pocket check of a planar wireframe element (its ZOVIPrtMonoDimPlanarResult's contours).
#include "ZOVClassMacros.h"
#include "ZOVIPrtPrismMonoDimPlanarResult.h"

class ZOVPrtPrismGeomElem3DExt : public ZOVIPrtPrismMonoDimPlanarResult {
  ZOVDeclareClass;

 public:
  ZOVPrtPrismGeomElem3DExt();
  ~ZOVPrtPrismGeomElem3DExt() override;

  int CheckContours(int iFlag, int& oErrorId) override;
};

#endif
