#ifndef ZOVTeskApplicativeFastRunServices_h
#define ZOVTeskApplicativeFastRunServices_h
// The feature modeler's fast-run decision for one feature's update.
//
// Fast run is offered only while the host allows it (SetFastRunAllowed, off until set); a feature
// then becomes fast-run active by TryToActivateFastRunForThisFeature and stays so until
// DeactivateFastRunForThisFeature.
#include "ZOVTypes.h"

class ZOVBaseUnknown;

class ZOV_EXPORT ZOVTeskApplicativeFastRunServices {
 public:
  // S_OK when the feature was made fast-run active, S_FALSE when fast run is not allowed;
  // E_INVALIDARG for a null object, E_FAIL for an object that is no spec object.
  static HRESULT TryToActivateFastRunForThisFeature(ZOVBaseUnknown* iFeature);
  // 0 when the feature is fast-run active, 1 when it is not; E_INVALIDARG / E_FAIL as above.
  static HRESULT IsFastRunActiveForThisFeature(ZOVBaseUnknown* iFeature);
  static HRESULT DeactivateFastRunForThisFeature(ZOVBaseUnknown* iFeature);

  // Host switch (tests): fast run offered (1) or not (0). Turning it off deactivates every feature.
  static void SetFastRunAllowed(int iAllowed);
  static int IsFastRunAllowed();
};

#endif
