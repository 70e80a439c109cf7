#ifndef ZOVThickenOp_h
#define ZOVThickenOp_h
// The older thickening of a skin into a solid between two offsets, combined with a body when asked:
// the solid of ZOVThickSurfacePlus.
// Not honoured, recorded in GetUnhonouredOptions: sharp borders (mode 1) and no simplification; the
// modeller's own borders and simplification apply.
#include "ZOVThickSurfacePlus.h"

class ZOV_EXPORT ZOVThickenOp : public ZOVThickSurfacePlus {
 public:
  ZOVThickenOp(ZOVGeoFactory* iFactory, ZOVBody* iSkin, double iFirst, double iSecond, ZOVTopData* iTopData)
      : ZOVThickSurfacePlus(iFactory, iTopData, iSkin, iFirst, iSecond) {}

  void SetSharpBorderMode(short iMode) {
    if (iMode) RecordUnhonoured("SharpBorderMode: the modeller's borders");
  }
  void SetNoSimplify() { RecordUnhonoured("NoSimplify: the modeller's simplification"); }
};

// Null without factory or skin.
ZOV_EXPORT ZOVThickenOp* ZOVCreateThickenOp(ZOVGeoFactory* iFactory, ZOVBody* iSkin, double iFirst, double iSecond,
                                            ZOVTopData* iTopData);

#endif
