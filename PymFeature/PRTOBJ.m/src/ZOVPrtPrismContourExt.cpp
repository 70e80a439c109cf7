/*
 * Forwards a contour's point and direction request to GetPointAndDirectionWithoutFallback and
 * returns its answer unchanged, so the prism variant adds no logic and any edge case is settled
 * there.
 */
#include "ZOVPrtPrismContourExt.h"

#include "ZOVIPrtPrismContour.h"
#include "ZOVPrtContour.h"

ZOVImplementClass(ZOVPrtPrismContourExt, CodeExtension, ZOVPrtContourExt, ZOVPrtContour::MetaObject()->IsA());
ZOVImplementTIE(ZOVIPrtPrismContour, ZOVPrtPrismContourExt);

ZOVPrtPrismContourExt::ZOVPrtPrismContourExt() = default;
ZOVPrtPrismContourExt::~ZOVPrtPrismContourExt() = default;

int ZOVPrtPrismContourExt::GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                          ZOVMathDirection& oDirection, int& oSide) {
  return GetPointAndDirectionWithoutFallback(iElement, oPoint, oDirection, oSide);
}
