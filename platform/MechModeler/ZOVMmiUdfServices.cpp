#include "ZOVMmiUdfServices.h"

#include "ZOVSpecObject.h"

int ZOVMmiUdfServices::IsAUserFeature(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* object = iObject ? ZOVSpecObject::NativeOf(iObject) : nullptr;
  return object && object->IsSubTypeOf("UdfFeatureUser") ? 1 : 0;
}
