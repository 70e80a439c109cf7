#ifndef ZOVIUdfFeature_h
#define ZOVIUdfFeature_h
// A user feature of the part (an instance, start-up "UdfFeatureUser"): the features it is made of.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIUdfFeature_OPS(X)                                                                  \
  /* The features it is made of (its direct children, in order) appended; S_OK, S_FALSE when it \
     holds none. */                                                                            \
  X(HRESULT, ListFeatures, (ZOVListValZOVISpecObject_var & ioFeatures), (ioFeatures))
#define ZOVIUdfFeature_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIUdfFeature_OPS(X)
ZOVDeclareInterface(ZOVIUdfFeature, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIUdfFeature_OPS, "")

#endif
