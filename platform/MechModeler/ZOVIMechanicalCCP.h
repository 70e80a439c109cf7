#ifndef ZOVIMechanicalCCP_h
#define ZOVIMechanicalCCP_h
// Cut, copy and paste placement of a mechanical feature: the point it is anchored at and its
// reference normal.
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVIMechanicalCCP_OPS(X)                              \
  X(ZOVMathPoint, GetAnchorPoint, (), ())                     \
  X(ZOVMathDirection, GetReferenceNormal, (), ())
#define ZOVIMechanicalCCP_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalCCP_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalCCP, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalCCP_OPS, "")

#endif
