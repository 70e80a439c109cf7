// The spec-object class of the hole: the update road and build entry of the shape-feature
// framework. A hole moved to another body takes the top limit type of the new body's polarity.
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVIPrtHole.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtSpec.h"

class ZOVPrtHoleMechProp : public ZOVPrtSpec {
  ZOVDeclareClass;

 public:
  using ZOVPrtSpec::ChangeMechanicalFather;
  // Both forms of the move come here.
  HRESULT ChangeMechanicalFather(ZOVISpecObject* iNewFather) override {
    HRESULT rc = ZOVPrtSpec::ChangeMechanicalFather(iNewFather);
    if (SUCCEEDED(rc))
      if (ZOVIPrtHole_var hole{GetImpl()}) hole->UpdateEndLimitType();
    return rc;
  }
};

ZOVImplementClass(ZOVPrtHoleMechProp, DataExtension, ZOVMfSolidGeom, "Hole");
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtHoleMechProp);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtHoleMechProp);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtHoleMechProp);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtHoleMechProp);
ZOVImplementTIE(ZOVIMechanicalFeature, ZOVPrtHoleMechProp);
