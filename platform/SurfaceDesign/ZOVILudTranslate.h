#ifndef ZOVILudTranslate_h
#define ZOVILudTranslate_h
// A surface-design translate feature (start-up "LudTranslate"): a shape made from one input element.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVILudTranslate_OPS(X)                                                         \
  /* The element it is made from (the object under "Element"), or null. */        \
  X(ZOVISpecObject_var, GetInputElement, (), ())
#define ZOVILudTranslate_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudTranslate_OPS(X)
ZOVDeclareInterface(ZOVILudTranslate, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudTranslate_OPS, "")

#endif
