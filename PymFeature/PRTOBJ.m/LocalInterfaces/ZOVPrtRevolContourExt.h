#ifndef ZOVPrtRevolContourExt_h
#define ZOVPrtRevolContourExt_h
// ZOVIPrtRevolContour of a contour: the side from the contour's single probe, without the probes along
// its edges.
#include "ZOVPrtContourExt.h"

class ZOVPrtRevolContourExt : public ZOVPrtContourExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtRevolContourExt();
  ~ZOVPrtRevolContourExt() override;

  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oSide) override;
};

#endif
