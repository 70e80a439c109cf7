#ifndef ZOVPrtDefeaturingServices_h
#define ZOVPrtDefeaturingServices_h
// Services around the host's defeaturing operator.
#include "ZOVDeclarativeContext.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVISpecObject.h"

class ZOV_EXPORT ZOVPrtDefeaturingServices {
 public:
  // The industrial context that best fits the body the defeaturing works on, as the defeaturing
  // operator detects it among 9, 1 and 13 under context 9; 2 when nothing is detected (always on
  // this modeller) or when the feature gives no geometry factory or no body. Operator errors reach
  // the caller.
  static ZOVDeclarativeContextIndustry GetAutoDetectIndustrialContext(const ZOVIPrtDefeaturing_var& iDefeaturing);
};

// Makes the feature hand out its geometry once; always 1. A null feature throws the null-pointer error.
ZOV_EXPORT int MakeDelegation(ZOVISpecObject_var iFeature);

#endif
