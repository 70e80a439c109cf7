#ifndef ZOVILudLoft_h
#define ZOVILudLoft_h
// A surface-design loft feature (start-up "LudLoft"): a shape made from one input element.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVILudLoft_OPS(X)                                                         \
  /* The element it is made from (the object under "Element"), or null. */        \
  X(ZOVISpecObject_var, GetInputElement, (), ())
#define ZOVILudLoft_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudLoft_OPS(X)
ZOVDeclareInterface(ZOVILudLoft, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudLoft_OPS, "")

#endif
