/*
 * Accepts a sketch for a stiffener only if it holds one open contour with edges and no isolated
 * point.
 */
#include "ZOVPrtStiffenerSketchExt.h"

#include "ZOVIPrtStiffenerSketch.h"

ZOVImplementClass(ZOVPrtStiffenerSketchExt, CodeExtension, ZOVBaseUnknown, "PRTSketch");
ZOVImplementTIE(ZOVIPrtStiffenerSketch, ZOVPrtStiffenerSketchExt);

ZOVPrtStiffenerSketchExt::ZOVPrtStiffenerSketchExt() = default;
ZOVPrtStiffenerSketchExt::~ZOVPrtStiffenerSketchExt() = default;

int ZOVPrtStiffenerSketchExt::CheckSketch(int, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  ZOVIPrtSketch_var sketch = Sketch();
  // A missing sketch interface is treated as no contour, so the contour tests below are given a
  // valid one.
  int n = sketch ? sketch->GetNbContours() : 0;
  if (n == 0) return oCode = 0x20001, 0;
  if (n > 1) return oCode = 0x20004, 0;
  if (IsContourClosed(sketch, 1)) return oCode = 0x20003, 0;
  if (ContourEdgeCount(sketch, 1) == 0) return oCode = 0x20001, 0;
  return 1;
}
