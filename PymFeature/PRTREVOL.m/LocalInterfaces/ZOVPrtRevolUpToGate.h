#ifndef ZOVPrtRevolUpToGate_h
#define ZOVPrtRevolUpToGate_h
// Whether a shaft's or groove's limits up to an element count: switch prt_revol_upto set, its
// limits held in their sub-features (HasLimits 0) and the up-to level 2 granted.
#include "ZOVIPrtRevol.h"
#include "ZOVPrtSwitches.h"

inline bool ZOVPrtRevolUpToGateOpen(ZOVBaseUnknown* iFeature) {
  ZOVIPrtRevol_var services(iFeature);
  return ZOVPrtSwitch(ZOVSwitch_prt_revol_upto) && services && services->HasLimits() == S_OK &&
         services->IsUpToLevelGranted(2) == 1;
}

#endif
