#ifndef ZOVILudDirection_h
#define ZOVILudDirection_h
// A reference element of the surface-design library ("LudReference"): a point (kind 0), a
// direction or line (1: origin and direction), a plane (2: origin and normal) or an axis system
// (3: origin, first and second axis).
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"

#define ZOVILudDirection_OPS(X)                                        \
  X(int, GetReferenceKind, (), ())                                     \
  X(HRESULT, GetOrigin, (ZOVMathPoint & oOrigin), (oOrigin))           \
  /* The direction, the normal or the first axis (not normalised). */  \
  X(HRESULT, GetDirection, (ZOVMathVector & oDirection), (oDirection)) \
  X(HRESULT, GetSecondDirection, (ZOVMathVector & oDirection), (oDirection))
#define ZOVILudDirection_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudDirection_OPS(X)
ZOVDeclareInterface(ZOVILudDirection, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudDirection_OPS, "")

#endif
