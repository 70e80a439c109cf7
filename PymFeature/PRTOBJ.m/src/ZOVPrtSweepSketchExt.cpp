/*
 * Checks a sketch as a sweep profile: one contour, open if the flag allows it, or several closed
 * ones, without isolated points.
 */
#include "ZOVPrtSweepSketchExt.h"

#include "ZOVIPrtSweepSketch.h"

ZOVImplementClass(ZOVPrtSweepSketchExt, CodeExtension, ZOVBaseUnknown, "PRTSketch");
ZOVImplementTIE(ZOVIPrtSweepSketch, ZOVPrtSweepSketchExt);

ZOVPrtSweepSketchExt::ZOVPrtSweepSketchExt() = default;
ZOVPrtSweepSketchExt::~ZOVPrtSweepSketchExt() = default;

int ZOVPrtSweepSketchExt::CheckSketch(int iFlag, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  ZOVIPrtSketch_var sketch = Sketch();
  // An object without ZOVIPrtSketch passes, with oCode 0.
  if (!sketch) return 1;
  int n = sketch->GetNbContours();
  if (n == 1) {
    if (iFlag && !IsContourClosed(sketch, 1)) return oCode = 0x20002, 0;
  } else {
    // With no contour the loop is skipped and the 0x20001 below applies.
    for (int i = 1; i <= n; ++i)
      if (!IsContourClosed(sketch, i)) return oCode = 0x20008, 0;
  }
  // The edge test looks at the last contour fetched (none without a contour).
  if (n == 0 || ContourEdgeCount(sketch, n) == 0) return oCode = 0x20001, 0;
  return 1;
}
