#ifndef ZOVIMf3DAxisSystem_h
#define ZOVIMf3DAxisSystem_h
// An axis system feature: an origin and three axes placing elements in the part; its origin may be
// a point feature of the part.
#include "ZOVClassMacros.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"

#define ZOVIMf3DAxisSystem_OPS(X)                                                                     \
  X(HRESULT, GetAxes, (ZOVMathPoint & oOrigin, ZOVMathVector & oX, ZOVMathVector & oY, ZOVMathVector & oZ), \
    (oOrigin, oX, oY, oZ))                                                                            \
  /* The point feature the system takes as its origin; null when its origin is a plain value. */     \
  X(ZOVISpecObject_var, GetOriginPoint, (), ())
#define ZOVIMf3DAxisSystem_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMf3DAxisSystem_OPS(X)
ZOVDeclareInterface(ZOVIMf3DAxisSystem, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMf3DAxisSystem_OPS, "")

#endif
