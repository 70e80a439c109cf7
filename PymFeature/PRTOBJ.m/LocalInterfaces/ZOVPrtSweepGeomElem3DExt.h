#ifndef ZOVPrtSweepGeomElem3DExt_h
#define ZOVPrtSweepGeomElem3DExt_h
// The rib and slot check of a planar wireframe element: the pad's check.
#include "ZOVClassMacros.h"
#include "ZOVIPrtSweepMonoDimPlanarResult.h"

class ZOVPrtSweepGeomElem3DExt : public ZOVIPrtSweepMonoDimPlanarResult {
  ZOVDeclareClass;

 public:
  ZOVPrtSweepGeomElem3DExt();
  ~ZOVPrtSweepGeomElem3DExt() override;

  int CheckContours(int iFlag, int& oErrorId) override;
};

#endif
