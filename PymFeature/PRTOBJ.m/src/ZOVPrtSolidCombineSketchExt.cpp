/*
 * Accepts a sketch for a solid combine only if it holds exactly one closed contour with edges and
 * no isolated point.
 */
#include "ZOVPrtSolidCombineSketchExt.h"

#include "ZOVIPrtSolidCombineSketch.h"

ZOVImplementClass(ZOVPrtSolidCombineSketchExt, CodeExtension, ZOVBaseUnknown, "PRTSketch");
ZOVImplementTIE(ZOVIPrtSolidCombineSketch, ZOVPrtSolidCombineSketchExt);

ZOVPrtSolidCombineSketchExt::ZOVPrtSolidCombineSketchExt() = default;
ZOVPrtSolidCombineSketchExt::~ZOVPrtSolidCombineSketchExt() = default;

int ZOVPrtSolidCombineSketchExt::CheckSketch(int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  ZOVIPrtSketch_var sketch = Sketch();
  // A missing sketch interface counts as no contour and gives 0x20001.
  int n = sketch ? sketch->GetNbContours() : 0;
  if (n == 0) return oCode = 0x20001, 0;
  if (n > 1) return oCode = 0x20007, 0;
  // Runs once, since other counts have already returned.
  for (int i = 1; i <= n; ++i) {
    if (!IsContourClosed(sketch, i)) return oCode = 0x20002, 0;
    if (ContourEdgeCount(sketch, i) == 0) return oCode = 0x20001, 0;
  }
  return 1;
}
