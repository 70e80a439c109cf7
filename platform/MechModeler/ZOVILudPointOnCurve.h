#ifndef ZOVILudPointOnCurve_h
#define ZOVILudPointOnCurve_h
// A surface-design point on a curve: the curve it lies on (a B-rep edge reference or a curve feature).
#include "ZOVSpecTypes.h"

#define ZOVILudPointOnCurve_OPS(X) X(ZOVISpecObject_var, GetCurve, (), ())
#define ZOVILudPointOnCurve_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudPointOnCurve_OPS(X)
ZOVDeclareInterface(ZOVILudPointOnCurve, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudPointOnCurve_OPS, "")

#endif
