#ifndef ZOVTeskApplicativeFastRunServices_h
#define ZOVTeskApplicativeFastRunServices_h
// The feature modeler's fast-run decision for one feature's update.
//
// Fast run is offered only while the host allows it (SetFastRunAllowed, off until set); a feature
// then becomes fast-run active by TryToActivateFastRunForThisFeature and stays so until
// DeactivateFastRunForThisFeature.
#include "ZOVTypes.h"

class ZOVBaseUnknown;
class ZOVTopData;
class ZOVTopOperator;
class ZOVUnicodeString;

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
  // Sets a topological operator up for a fast-run update of the feature (iFastRun) and says how in
  // oTrace: S_OK when the feature is fast-run active and iFastRun is set (the operator keeps only
  // its input bodies in its context), S_FALSE otherwise (oTrace empty). The operators of this
  // platform compute the full result either way: the set-up is recorded, not honoured.
  static HRESULT InitializeRoxOperatorForFastUpdate(ZOVBaseUnknown* iFeature, ZOVTopData* iTopData,
                                                    ZOVTopOperator* iOperator, ZOVUnicodeString& oTrace,
                                                    bool iFastRun);
};

#endif
