// The spec-object class of the boolean operations between bodies: the update road and build entry
// of the shape-feature framework, for "BooleanOperation" and the five types under it.
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtSpec.h"

class ZOVPrtOperationGeomElem : public ZOVPrtSpec {
  ZOVDeclareClass;

 public:
  ZOVPrtOperationGeomElem() = default;
  ~ZOVPrtOperationGeomElem() override = default;
};

ZOVImplementClass(ZOVPrtOperationGeomElem, DataExtension, ZOVMfSolidGeom, "BooleanOperation");
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtOperationGeomElem);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtOperationGeomElem);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtOperationGeomElem);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtOperationGeomElem);
