#include "ZOVPrtRevolGeomElem3DExt.h"

#include "ZOVPrtMonoDimPlanarResult.h"

ZOVImplementClass(ZOVPrtRevolGeomElem3DExt, BOAImplementation, ZOVIPrtRevolMonoDimPlanarResult, "GeometricalElement3D");
ZOVImplementBOA(ZOVIPrtRevolMonoDimPlanarResult, ZOVPrtRevolGeomElem3DExt);

ZOVPrtRevolGeomElem3DExt::ZOVPrtRevolGeomElem3DExt() = default;
ZOVPrtRevolGeomElem3DExt::~ZOVPrtRevolGeomElem3DExt() = default;

// An open contour among several 0x20007; no contour or one without edges 0x20001.
int ZOVPrtRevolGeomElem3DExt::CheckContours(int, int& oErrorId) {
  ZOVIPrtMonoDimPlanarResult_var result;
  int n = ZOVPrtMonoDimPlanarResult::OpenResult(GetImpl(), result, oErrorId);
  if (n == 0) return 0;
  return ZOVPrtMonoDimPlanarResult::CheckContoursInOrder(result.get(), n, 0x20007, 0, oErrorId);
}
