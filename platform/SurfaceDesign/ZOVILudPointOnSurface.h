#ifndef ZOVILudPointOnSurface_h
#define ZOVILudPointOnSurface_h
// A point on a surface ("LudPointOnSurface"): at each build, the point of its support face nearest
// its point element's point, from which the length is walked on the face along the direction (the
// direction projected on the face's tangent plane at each step). Its geometry is a vertex body held
// under "Skin". A direction whose components are length parameters ("LudDirectionByComponents")
// answers ZOVILudDirection (kind 1, through the origin).
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVILudPointOnSurface_OPS(X)                                                                 \
  X(ZOVISpecObject_var, GetSupport, (), ())                                                          \
  X(ZOVISpecObject_var, GetPointElement, (), ())                                                     \
  X(ZOVISpecObject_var, GetDirection, (), ())                                                        \
  X(ZOVISpecObject_var, GetLength, (), ())                                                           \
  /* Moves the point the walk starts from, when the point element is a point feature of           \
     coordinates (a reference of kind 0); the feature goes out of date. E_FAIL otherwise,          \
     E_INVALIDARG for a point that is not finite. */                                                \
  X(HRESULT, SetStartPoint, (const ZOVMathPoint& iPoint), (iPoint))
#define ZOVILudPointOnSurface_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudPointOnSurface_OPS(X)
ZOVDeclareInterface(ZOVILudPointOnSurface, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudPointOnSurface_OPS, "")

#endif
