#ifndef ZOVPrtPrismContourExt_h
#define ZOVPrtPrismContourExt_h
// ZOVIPrtPrismContour of a contour: the side from the contour's single probe, without the probes along
// its edges.
#include "ZOVPrtContourExt.h"

class ZOVPrtPrismContourExt : public ZOVPrtContourExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtPrismContourExt();
  ~ZOVPrtPrismContourExt() override;

  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oSide) override;
};

#endif
