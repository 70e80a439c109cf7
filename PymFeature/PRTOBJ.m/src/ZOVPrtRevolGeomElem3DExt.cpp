#include "ZOVPrtRevolGeomElem3DExt.h"

#include "ZOVPrtMonoDimPlanarResult.h"

ZOVImplementClass(ZOVPrtRevolGeomElem3DExt, BOAImplementation, ZOVIPrtRevolMonoDimPlanarResult, "GeometricalElement3D");
ZOVImplementBOA(ZOVIPrtRevolMonoDimPlanarResult, ZOVPrtRevolGeomElem3DExt);

ZOVPrtRevolGeomElem3DExt::ZOVPrtRevolGeomElem3DExt() = default;
ZOVPrtRevolGeomElem3DExt::~ZOVPrtRevolGeomElem3DExt() = default;

int ZOVPrtRevolGeomElem3DExt::CheckContours(int iFlag, int& oErrorId) {
  return ZOVPrtMonoDimPlanarResult::CheckRevolContours(GetImpl(), iFlag, oErrorId);
}
