#ifndef ZOVIUdfFeatureUser_h
#define ZOVIUdfFeatureUser_h
// An instance of a user feature (start-up "UdfFeatureUser"): features of a reference assembled
// into one, instantiated in the part.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIUdfFeatureUser_OPS(X)                                                           \
  /* The user feature it instantiates (the object under "Reference"), or null. */          \
  X(ZOVISpecObject_var, GetReference, (), ())
#define ZOVIUdfFeatureUser_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIUdfFeatureUser_OPS(X)
ZOVDeclareInterface(ZOVIUdfFeatureUser, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIUdfFeatureUser_OPS, "")

#endif
