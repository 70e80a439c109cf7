/*
 * Offers the planar result interface on 3D geometrical elements under a condition: the registered
 * precondition function decides element by element whether it is available.
 */
#include "ZOVPrtGeomElem3DExt.h"

#include "ZOVIPrtMonoDimPlanarResult.h"
#include "ZOVPrtMonoDimPlanarResultPreCond.h"

ZOVImplementClass(ZOVPrtGeomElem3DExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementTIE(ZOVIPrtMonoDimPlanarResult, ZOVPrtGeomElem3DExt);
ZOVImplementConditional("GeometricalElement3D", ZOVIPrtMonoDimPlanarResult, ZOVPrtGeomElem3DMonoDimPlanarResultPreCond);

ZOVPrtGeomElem3DExt::ZOVPrtGeomElem3DExt() = default;
ZOVPrtGeomElem3DExt::~ZOVPrtGeomElem3DExt() = default;
