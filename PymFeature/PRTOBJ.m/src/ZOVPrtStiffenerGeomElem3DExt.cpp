/*
 * Checks that a 3D geometrical element can serve as a stiffener profile, which takes exactly one
 * open contour with at least one edge; the contours are opened and described by
 * ZOVPrtMonoDimPlanarResult.
 */
#include "ZOVPrtStiffenerGeomElem3DExt.h"

#include "ZOVPrtMonoDimPlanarResult.h"

ZOVImplementClass(ZOVPrtStiffenerGeomElem3DExt, BOAImplementation, ZOVIPrtStiffenerMonoDimPlanarResult, "GeometricalElement3D");
ZOVImplementBOA(ZOVIPrtStiffenerMonoDimPlanarResult, ZOVPrtStiffenerGeomElem3DExt);

ZOVPrtStiffenerGeomElem3DExt::ZOVPrtStiffenerGeomElem3DExt() = default;
ZOVPrtStiffenerGeomElem3DExt::~ZOVPrtStiffenerGeomElem3DExt() = default;

// Two contours or more 0x20004; a closed contour 0x20003; none or no edge 0x20001.
int ZOVPrtStiffenerGeomElem3DExt::CheckContours(int, int& oErrorId) {
  ZOVIPrtMonoDimPlanarResult_var result;
  int n = ZOVPrtMonoDimPlanarResult::OpenResult(GetImpl(), result, oErrorId);
  // oErrorId is left as OpenResult set it.
  if (n == 0) return 0;
  if (n >= 2) {
    oErrorId = 0x20004;
    return 0;
  }
  // Contour 1 is the only one here, as larger counts have returned.
  const ZOVPrtMonoDimPlanarResult::ContourFacts facts = ZOVPrtMonoDimPlanarResult::FactsOfContour(result.get(), 1);
  if (facts.closed) {
    oErrorId = 0x20003;
    return 0;
  }
  if (facts.edges == 0) {
    oErrorId = 0x20001;
    return 0;
  }
  return 1;
}
