#ifndef ZOVILudAxisToAxis_h
#define ZOVILudAxisToAxis_h
// A surface-design axis-to-axis transformation (start-up "LudAxisToAxis"): a shape made from one
// input element, carried from a reference axis system to a target one.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVILudAxisToAxis_OPS(X)                                                  \
  /* The element it is made from (the object under "Element"), or null. */        \
  X(ZOVISpecObject_var, GetInputElement, (), ())
#define ZOVILudAxisToAxis_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudAxisToAxis_OPS(X)
ZOVDeclareInterface(ZOVILudAxisToAxis, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudAxisToAxis_OPS, "")

#endif
