/*
 * Checks a 3D geometrical element as a sweep profile by the rules for prism contours, passing the
 * caller's flag on to ZOVPrtMonoDimPlanarResult and returning its verdict unchanged.
 */
#include "ZOVPrtSweepGeomElem3DExt.h"

#include "ZOVPrtMonoDimPlanarResult.h"

ZOVImplementClass(ZOVPrtSweepGeomElem3DExt, BOAImplementation, ZOVIPrtSweepMonoDimPlanarResult, "GeometricalElement3D");
ZOVImplementBOA(ZOVIPrtSweepMonoDimPlanarResult, ZOVPrtSweepGeomElem3DExt);

ZOVPrtSweepGeomElem3DExt::ZOVPrtSweepGeomElem3DExt() = default;
ZOVPrtSweepGeomElem3DExt::~ZOVPrtSweepGeomElem3DExt() = default;

int ZOVPrtSweepGeomElem3DExt::CheckContours(int iFlag, int& oErrorId) {
  return ZOVPrtMonoDimPlanarResult::CheckPrismContours(GetImpl(), iFlag, oErrorId);
}
