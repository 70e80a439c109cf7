#ifndef ZOVILudSymmetry_h
#define ZOVILudSymmetry_h
// A surface-design symmetry feature (start-up "LudSymmetry"): a shape made from one input element.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVILudSymmetry_OPS(X)                                                         \
  /* The element it is made from (the object under "Element"), or null. */        \
  X(ZOVISpecObject_var, GetInputElement, (), ())
#define ZOVILudSymmetry_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudSymmetry_OPS(X)
ZOVDeclareInterface(ZOVILudSymmetry, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudSymmetry_OPS, "")

#endif
