/*
 * Checks a sketch for a prism directly on its own contours, without building bodies, and reports
 * the first failing test in oCode. A missing sketch is treated like one with no contours.
 */
#include "ZOVPrtPrismSketchExt.h"

#include "ZOVIPrtPrismSketch.h"

ZOVImplementClass(ZOVPrtPrismSketchExt, CodeExtension, ZOVBaseUnknown, "PRTSketch");
ZOVImplementTIE(ZOVIPrtPrismSketch, ZOVPrtPrismSketchExt);

ZOVPrtPrismSketchExt::ZOVPrtPrismSketchExt() = default;
ZOVPrtPrismSketchExt::~ZOVPrtPrismSketchExt() = default;

int ZOVPrtPrismSketchExt::CheckSketch(int iFlag, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  ZOVIPrtSketch_var sketch = Sketch();
  int n = sketch ? sketch->GetNbContours() : 0;
  if (n == 0) return oCode = 0x20001, 0;
  for (int i = 1; i <= n; ++i) {
    int closed = IsContourClosed(sketch, i);
    // With two contours, one open is refused as 0x20004; a single open one is refused as 0x20002,
    // and only if iFlag is set.
    if (n > 1 && !closed) return oCode = 0x20004, 0;
    if (iFlag && !closed) return oCode = 0x20002, 0;
    if (ContourEdgeCount(sketch, i) == 0) return oCode = 0x20001, 0;
  }
  return 1;
}
