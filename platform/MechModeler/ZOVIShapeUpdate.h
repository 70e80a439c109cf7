#ifndef ZOVIShapeUpdate_h
#define ZOVIShapeUpdate_h
// Update entry of a shape feature used by the host's shape update.
#include "ZOVSpecTypes.h"

#define ZOVIShapeUpdate_OPS(X)                                                       \
  /* 1 when the feature's shape is updated by another object. */                     \
  X(int, IsShapeUpdateDelegated, (), ())                                             \
  /* Updates the feature; the spec object's update answer (errors are thrown). */    \
  X(int, UpdateShape, (), ())
#define ZOVIShapeUpdate_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeUpdate_OPS(X)
ZOVDeclareInterface(ZOVIShapeUpdate, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShapeUpdate_OPS, "")

#endif
