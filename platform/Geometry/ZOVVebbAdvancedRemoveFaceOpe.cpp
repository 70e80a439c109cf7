// The face-removal operator with options.
#include "ZOVVebbAdvancedRemoveFaceOpe.h"

// The options below alter no state of this class, and the run itself is inherited unchanged from
// the base.
ZOVVebbAdvancedRemoveFaceOpe::ZOVVebbAdvancedRemoveFaceOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVRemoveFaceOperatorBase(iFactory, iTopData, iBody) {}

ZOVVebbAdvancedRemoveFaceOpe::~ZOVVebbAdvancedRemoveFaceOpe() = default;

// Only a nonzero value is recorded; passing 0 does nothing, so it does not take back an earlier
// request.
void ZOVVebbAdvancedRemoveFaceOpe::SetBestResult(int iOn) {
  if (iOn) RecordUnhonoured("BestResult: one removal is computed");
}
void ZOVVebbAdvancedRemoveFaceOpe::SetExtrapolation(int iOn) {
  // Noted for the caller only; the removal goes on without it.
  if (iOn) RecordUnhonoured("Extrapolation: the neighbours keep their own surfaces");
}
void ZOVVebbAdvancedRemoveFaceOpe::SetBoundaryHealing(int iOn) {
  if (iOn) RecordUnhonoured("BoundaryHealing: the boundaries are the modeller's");
}

ZOVVebbAdvancedRemoveFaceOpe* ZOVVebbCreateAdvancedRemoveFaceOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                 ZOVBody* iBody) {
  // Checked before construction, so a null input never reaches the base; the top data is passed on
  // unchecked.
  if (!iFactory || !iBody) return nullptr;
  return new ZOVVebbAdvancedRemoveFaceOpe(iFactory, iTopData, iBody);
}
