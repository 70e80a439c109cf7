#ifndef ZOVVebbAdvancedRemoveFaceOpe_h
#define ZOVVebbAdvancedRemoveFaceOpe_h
// The face-removal operator with options (see ZOVRemoveFaceOperatorBase). Not honoured, recorded in
// GetUnhonouredOptions: the best-result search (one run is made), the extrapolation of the
// neighbours beyond their own surfaces and the healing of their boundaries.
#include "ZOVRemoveFaceOperatorBase.h"

class ZOV_EXPORT ZOVVebbAdvancedRemoveFaceOpe : public ZOVRemoveFaceOperatorBase {
 public:
  ZOVVebbAdvancedRemoveFaceOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVVebbAdvancedRemoveFaceOpe() override;

  void SetBestResult(int iOn);
  void SetExtrapolation(int iOn);
  void SetBoundaryHealing(int iOn);
};

// Null without factory or body.
ZOV_EXPORT ZOVVebbAdvancedRemoveFaceOpe* ZOVVebbCreateAdvancedRemoveFaceOpe(ZOVGeoFactory* iFactory,
                                                                            ZOVTopData* iTopData, ZOVBody* iBody);

#endif
