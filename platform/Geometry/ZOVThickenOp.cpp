// The older thickening of a skin.
#include "ZOVThickenOp.h"

ZOVThickenOp* ZOVCreateThickenOp(ZOVGeoFactory* iFactory, ZOVBody* iSkin, double iFirst, double iSecond, ZOVTopData* iTopData) {
  if (!iFactory || !iSkin) return nullptr;
  return new ZOVThickenOp(iFactory, iSkin, iFirst, iSecond, iTopData);
}
