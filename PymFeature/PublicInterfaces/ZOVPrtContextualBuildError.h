#ifndef ZOVPrtContextualBuildError_h
#define ZOVPrtContextualBuildError_h
// The error of a failed build of a contextual feature that builds itself (chamfer, draft), turned
// into the update error of its target (the feature, or the father that carries its errors) and
// thrown. The feature's report is dropped first (a light update: the previous result stays).
//   ZOVPrtInputError: the target's current update error when it has another one, else the error;
//   ZOVTopOpInError: that of "TopOpInAllTopo_ERR_7505" as "PrtInt8", the others as operator input
//     errors; ZOVTopOpIntError: as operator internal errors;
//   any other error: its update error.
// A target without update error gets the error itself, thrown on.
#include "ZOVError.h"
#include "ZOVISpecObject.h"

[[noreturn]] ZOV_EXPORT void ZOVPrtThrowContextualBuildError(const ZOVISpecObject_var& iFeature,
                                                             const ZOVISpecObject_var& iTarget, ZOVError* iError);

#endif
