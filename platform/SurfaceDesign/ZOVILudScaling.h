#ifndef ZOVILudScaling_h
#define ZOVILudScaling_h
// A surface-design scaling feature (start-up "LudScaling"): a shape made from one input element.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVILudScaling_OPS(X)                                                         \
  /* The element it is made from (the object under "Element"), or null. */        \
  X(ZOVISpecObject_var, GetInputElement, (), ())
#define ZOVILudScaling_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudScaling_OPS(X)
ZOVDeclareInterface(ZOVILudScaling, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudScaling_OPS, "")

#endif
