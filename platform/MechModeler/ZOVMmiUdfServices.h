#ifndef ZOVMmiUdfServices_h
#define ZOVMmiUdfServices_h
// Services of the mechanical modeler on user features.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMmiUdfServices {
 public:
  // 1 when the object is an instance of a user feature (it answers ZOVIUdfFeatureUser), else 0.
  static int IsAUserFeature(ZOVBaseUnknown* iObject);
};

#endif
