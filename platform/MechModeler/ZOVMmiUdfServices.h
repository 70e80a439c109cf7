#ifndef ZOVMmiUdfServices_h
#define ZOVMmiUdfServices_h
// Services on user features: instances of features of a reference assembled into one.
#include "ZOVBaseUnknown.h"

class ZOV_EXPORT ZOVMmiUdfServices {
 public:
  // 1 when the object is a user-feature instance (its type derives from "UdfFeatureUser"); 0
  // otherwise, null included.
  static int IsAUserFeature(ZOVBaseUnknown* iObject);
};

#endif
