// Recognizes a user-feature instance by its answering ZOVIUdfFeatureUser; null gives 0.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMmiUdfServices.h"

#include "ZOVIUdfFeatureUser.h"

int ZOVMmiUdfServices::IsAUserFeature(ZOVBaseUnknown* iObject) {
  return iObject && ZOVIUdfFeatureUser_var(iObject) ? 1 : 0;
}
