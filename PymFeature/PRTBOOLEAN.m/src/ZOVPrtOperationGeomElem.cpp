// The spec-object class of the boolean operations between bodies: the update road and build entry
// of the shape-feature framework, for "BooleanOperation" and the five types under it. Its naming
// scope is that of its result-out.
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVPrtSpec.h"

class ZOVPrtOperationGeomElem : public ZOVPrtSpec {
  ZOVDeclareClass;

 public:
  ZOVPrtOperationGeomElem() = default;
  ~ZOVPrtOperationGeomElem() override = default;

  ZOVBrpScope* GetScope() override {
    if (!ZOVIPrtBooleanOperation_var(Self())) return nullptr;
    ZOVISpecAttrAccess_var access(Self());
    ZOVISpecAttrKey* key = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return nullptr;
    ZOVIGeometricalElement_var resultOut(access->GetSpecObject(key, 0).get());
    return resultOut ? resultOut->GetScope() : nullptr;
  }
};

ZOVImplementClass(ZOVPrtOperationGeomElem, DataExtension, ZOVMfSolidGeom, "BooleanOperation");
ZOVImplementTIE(ZOVIGeometricalElement, ZOVPrtOperationGeomElem);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtOperationGeomElem);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtOperationGeomElem);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtOperationGeomElem);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtOperationGeomElem);
