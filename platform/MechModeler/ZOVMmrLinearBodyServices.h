#ifndef ZOVMmrLinearBodyServices_h
#define ZOVMmrLinearBodyServices_h
// A linear body: a body or set whose features build one on the other's result, in their order.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMmrLinearBodyServices {
 public:
  // Takes the feature, placed among its body's or set's children, into that holder's result chain
  // (its result-in is the result-out of the shape feature before it, the followers are plugged
  // again) and makes it the holder's current feature. E_FAIL for a null feature or one outside a
  // body or set.
  static HRESULT Insert(const ZOVISpecObject_var& iFeature);
};

#endif
