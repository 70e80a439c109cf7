#ifndef ZOVPrtCatchServices_h
#define ZOVPrtCatchServices_h
// The part library's handling of a build's caught error, and the body clean-up of a build.
#include "ZOVError.h"
#include "ZOVSpecTypes.h"

class ZOVMfErrUpdate;

// The update error a caught error stands for: an update error itself (the caught reference
// handed on), else a new ZOVMfErrUpdate with its message key, catalog, identifier and message
// (the caught error is flushed). Null for a null error.
ZOV_EXPORT ZOVMfErrUpdate* ZOVPrtUpdateErrorOf(ZOVError* iCaught);

// Converts the error a build caught: sets its update error (ZOVPrtUpdateErrorOf) on the feature
// (ZOVIUpdateError) and throws it, so that the failure reaches the host. It never swallows an
// error; a null error gives E_FAIL.
ZOV_EXPORT HRESULT __CatchPrtError_Free_Leak(ZOVBaseUnknown* iFeature, ZOVError* iCaught);

// The update error of an operator's input (CreateTopoInputError) or internal (CreateTopoInternalError)
// error caught by a build: the target's current update error when it carries one, else a new
// ZOVMfErrUpdate with the caught error's key, catalog, identifier and message; set on the target
// (ZOVIUpdateError) when it answers. One reference for the caller (to throw);
// the caught error is left to the caller. Null for a null error.
ZOV_EXPORT ZOVMfErrUpdate* CreateTopoInputError(ZOVBaseUnknown* iTarget, ZOVError* iCaught);
ZOV_EXPORT ZOVMfErrUpdate* CreateTopoInternalError(ZOVBaseUnknown* iTarget, ZOVError* iCaught);

// Clean-up of the bodies of a build, given the feature's update error and the caught error (or
// none). The geometry factory holds every body a build made, kept until the part is closed, and
// naming refers to them: nothing is deleted. S_OK.
ZOV_EXPORT HRESULT DeleteTopoBody(ZOVBaseUnknown* iFeature, ZOVMfErrUpdate* iUpdateError, ZOVError* iCaught);

// The topology an operator error (ZOVOperatorError) located, the bodies and cells of its
// diagnoses, kept with the update error the feature carries (ZOVIUpdateError) for the display of the
// failure. S_OK when something was kept; E_FAIL for no update error, no operator error or no location.
ZOV_EXPORT HRESULT BuildTopoBody(ZOVBaseUnknown* iFeature, ZOVError* iCaught);

#endif
