#ifndef ZOVIPrtRevolContour_h
#define ZOVIPrtRevolContour_h
// The shaft and groove view of a contour: the side of a line or body from the single probe at the middle
// of the contour (no probing along the edges); arguments and result as ZOVIPrtContour's.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtRevolContour_OPS(X)                                                                     \
  X(int, GetPointAndDirection,                                                                        \
    (const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection, int& oSide), \
    (iElement, oPoint, oDirection, oSide))
#define ZOVIPrtRevolContour_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtRevolContour_OPS(X)
ZOVDeclareInterface(ZOVIPrtRevolContour, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtRevolContour_OPS, "")

#endif
