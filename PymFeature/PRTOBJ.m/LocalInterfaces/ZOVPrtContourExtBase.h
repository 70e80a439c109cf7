#ifndef ZOVPrtContourExtBase_h
#define ZOVPrtContourExtBase_h
// Common base of the contour extensions (type "ZOVPrtContour"): passes every contour query on to
// the contour the extension belongs to. No data, no meta-class of its own. Without a contour the
// queries append nothing, answer false or 0 and leave their outputs as they are.
#include "ZOVIPrtContour.h"

class ZOVPrtContour;

class ZOVPrtContourExtBase : public ZOVBaseUnknown {
 public:
  ZOVPrtContourExtBase();
  ~ZOVPrtContourExtBase() override;

  // ZOVIPrtContour, in slot order. GetPointAndDirection: the contour's single probe; for a body it
  // decides nothing about, the probes along the edges.
  ZOVIPrtContour_OPS(ZOV_DECLARE_VIRTUAL)

 protected:
  // The contour's single probe only (the prism and revolution families).
  int GetPointAndDirectionWithoutFallback(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                          ZOVMathDirection& oDirection, int& oSide);
  ZOVPrtContour* Contour();
};

#endif
