#ifndef ZOVILudRotate_h
#define ZOVILudRotate_h
// A surface-design rotate feature (start-up "LudRotate"): a shape made from one input element.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVILudRotate_OPS(X)                                                         \
  /* The element it is made from (the object under "Element"), or null. */        \
  X(ZOVISpecObject_var, GetInputElement, (), ())
#define ZOVILudRotate_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudRotate_OPS(X)
ZOVDeclareInterface(ZOVILudRotate, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudRotate_OPS, "")

#endif
