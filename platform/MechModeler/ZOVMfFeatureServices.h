#ifndef ZOVMfFeatureServices_h
#define ZOVMfFeatureServices_h
// Naming services of the mechanical modeler for traces and messages.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMfFeatureServices {
 public:
  // The names of the object's fathers from the root down to the object, joined with "\"
  // ("Part1\PartBody\Pad.1"); empty for an object that is no spec object.
  static ZOVUnicodeString GetFeatureFullName(ZOVBaseUnknown* iFeature);
};

#endif
