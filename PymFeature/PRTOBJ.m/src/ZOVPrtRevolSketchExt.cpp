#include "ZOVPrtRevolSketchExt.h"

#include "ZOVIPrtRevolSketch.h"

ZOVImplementClass(ZOVPrtRevolSketchExt, CodeExtension, ZOVBaseUnknown, "PRTSketch");
ZOVImplementTIE(ZOVIPrtRevolSketch, ZOVPrtRevolSketchExt);

ZOVPrtRevolSketchExt::ZOVPrtRevolSketchExt() = default;
ZOVPrtRevolSketchExt::~ZOVPrtRevolSketchExt() = default;

int ZOVPrtRevolSketchExt::CheckSketch(int, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  ZOVIPrtSketch_var sketch = Sketch();
  int n = sketch ? sketch->GetNbContours() : 0;
  if (n == 0) return oCode = 0x20001, 0;
  for (int i = 1; i <= n; ++i) {
    if (n > 1 && !IsContourClosed(sketch, i)) return oCode = 0x20004, 0;
    if (ContourEdgeCount(sketch, i) == 0) return oCode = 0x20001, 0;
  }
  return 1;
}
