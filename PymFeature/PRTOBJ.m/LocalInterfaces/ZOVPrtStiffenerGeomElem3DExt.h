/*
 * Implements the stiffener planar-result interface by overriding its contour check, which takes a
 * flag and reports an error id through a reference.
 */
#ifndef ZOVPrtStiffenerGeomElem3DExt_h
#define ZOVPrtStiffenerGeomElem3DExt_h
// The stiffener check of a planar wireframe element.
#include "ZOVClassMacros.h"
#include "ZOVIPrtStiffenerMonoDimPlanarResult.h"

class ZOVPrtStiffenerGeomElem3DExt : public ZOVIPrtStiffenerMonoDimPlanarResult {
  ZOVDeclareClass;

 public:
  ZOVPrtStiffenerGeomElem3DExt();
  ~ZOVPrtStiffenerGeomElem3DExt() override;

  int CheckContours(int iFlag, int& oErrorId) override;
};

#endif
