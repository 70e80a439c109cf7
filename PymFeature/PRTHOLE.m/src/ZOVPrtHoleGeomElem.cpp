// The spec-object class of the hole: the update road and build entry of the shape-feature framework.
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtSpec.h"

class ZOVPrtHoleGeomElem : public ZOVPrtSpec {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtHoleGeomElem, DataExtension, ZOVMfSolidGeom, "Hole");
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtHoleGeomElem);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtHoleGeomElem);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtHoleGeomElem);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtHoleGeomElem);
