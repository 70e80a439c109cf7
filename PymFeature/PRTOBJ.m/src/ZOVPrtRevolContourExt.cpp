#include "ZOVPrtRevolContourExt.h"

#include "ZOVIPrtRevolContour.h"
#include "ZOVPrtContour.h"

ZOVImplementClass(ZOVPrtRevolContourExt, CodeExtension, ZOVPrtContourExt, ZOVPrtContour::MetaObject()->IsA());
ZOVImplementTIE(ZOVIPrtRevolContour, ZOVPrtRevolContourExt);

ZOVPrtRevolContourExt::ZOVPrtRevolContourExt() = default;
ZOVPrtRevolContourExt::~ZOVPrtRevolContourExt() = default;

int ZOVPrtRevolContourExt::GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                          ZOVMathDirection& oDirection, int& oSide) {
  return GetPointAndDirectionWithoutFallback(iElement, oPoint, oDirection, oSide);
}
