#ifndef ZOVMmiUdfServices_h
#define ZOVMmiUdfServices_h
// Services on user-feature instances (start-up "UdfFeatureUser", ZOVIUdfFeatureUser.h).
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMmiUdfServices {
 public:
  // 1 when the object is an instance of a user feature, else 0.
  static int IsAUserFeature(ZOVBaseUnknown* iObject);
};

#endif
