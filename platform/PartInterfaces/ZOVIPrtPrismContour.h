#ifndef ZOVIPrtPrismContour_h
#define ZOVIPrtPrismContour_h
// The pad and pocket view of a contour: the side of a line or body from the single probe at the middle
// of the contour (no probing along the edges); arguments and result as ZOVIPrtContour's.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtPrismContour_OPS(X)                                                                     \
  X(int, GetPointAndDirection,                                                                        \
    (const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection, int& oSide), \
    (iElement, oPoint, oDirection, oSide))
#define ZOVIPrtPrismContour_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPrismContour_OPS(X)
ZOVDeclareInterface(ZOVIPrtPrismContour, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPrismContour_OPS, "")

#endif
