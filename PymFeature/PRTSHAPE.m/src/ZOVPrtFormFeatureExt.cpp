// Spec-object extension of the generic form features.
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtFormFeat.h"

// Adds no behaviour to ZOVPrtFormFeat; it is the concrete class that can be attached to a feature
// type.
class ZOVPrtFormFeatureExt : public ZOVPrtFormFeat {
  ZOVDeclareClass;

 public:
  ZOVPrtFormFeatureExt() = default;
  ~ZOVPrtFormFeatureExt() override = default;
};

// Attaches the extension to "MechanicalFormFeature"; the ties below let such a feature answer the
// four interfaces through this class.
ZOVImplementClass(ZOVPrtFormFeatureExt, DataExtension, ZOVMfSolidGeom, "MechanicalFormFeature");
ZOVImplementTIE(ZOVIGeometricalElement, ZOVPrtFormFeatureExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtFormFeatureExt);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtFormFeatureExt);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtFormFeatureExt);
