/*
 * Routes the contour check of a geometrical element to the static
 * ZOVPrtMonoDimPlanarResult::CheckPrismContours, passing the implementation object, and returns
 * that function's verdict and error id unchanged.
 */
#include "ZOVPrtPrismGeomElem3DExt.h"

#include "ZOVPrtMonoDimPlanarResult.h"

ZOVImplementClass(ZOVPrtPrismGeomElem3DExt, BOAImplementation, ZOVIPrtPrismMonoDimPlanarResult, "GeometricalElement3D");
ZOVImplementBOA(ZOVIPrtPrismMonoDimPlanarResult, ZOVPrtPrismGeomElem3DExt);

ZOVPrtPrismGeomElem3DExt::ZOVPrtPrismGeomElem3DExt() = default;
ZOVPrtPrismGeomElem3DExt::~ZOVPrtPrismGeomElem3DExt() = default;

int ZOVPrtPrismGeomElem3DExt::CheckContours(int iFlag, int& oErrorId) {
  return ZOVPrtMonoDimPlanarResult::CheckPrismContours(GetImpl(), iFlag, oErrorId);
}
