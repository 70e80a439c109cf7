#ifndef ZOVIPrtPatternable_h
#define ZOVIPrtPatternable_h
// Whether a feature can be replicated by a pattern, and which feature stands for its shape.
#include "ZOVSpecTypes.h"

#define ZOVIPrtPatternable_OPS(X)                                                                 \
  X(HRESULT, CanBePatterned, (ZOVBoolean & oAnswer), (oAnswer))                                   \
  /* The feature whose shape is replicated; the pointer carries no reference of its own. */       \
  X(HRESULT, GetShapeToPattern, (ZOVISpecObject * *oShape), (oShape))
#define ZOVIPrtPatternable_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPatternable_OPS(X)
ZOVDeclareInterface(ZOVIPrtPatternable, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPatternable_OPS, "")

#endif
