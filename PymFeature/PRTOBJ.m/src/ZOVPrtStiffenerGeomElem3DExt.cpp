#include "ZOVPrtStiffenerGeomElem3DExt.h"

#include "ZOVPrtMonoDimPlanarResult.h"

ZOVImplementClass(ZOVPrtStiffenerGeomElem3DExt, BOAImplementation, ZOVIPrtStiffenerMonoDimPlanarResult, "GeometricalElement3D");
ZOVImplementBOA(ZOVIPrtStiffenerMonoDimPlanarResult, ZOVPrtStiffenerGeomElem3DExt);

ZOVPrtStiffenerGeomElem3DExt::ZOVPrtStiffenerGeomElem3DExt() = default;
ZOVPrtStiffenerGeomElem3DExt::~ZOVPrtStiffenerGeomElem3DExt() = default;

int ZOVPrtStiffenerGeomElem3DExt::CheckContours(int iFlag, int& oErrorId) {
  return ZOVPrtMonoDimPlanarResult::CheckStiffenerContours(GetImpl(), iFlag, oErrorId);
}
