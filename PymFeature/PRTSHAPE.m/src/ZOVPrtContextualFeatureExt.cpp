// Spec-object extension of the generic contextual features.
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtContextualFeat.h"

// Adds no behaviour to its base: it is the concrete class that can be attached to
// MechanicalContextualFeature objects.
class ZOVPrtContextualFeatureExt : public ZOVPrtContextualFeat {
  ZOVDeclareClass;

 public:
  ZOVPrtContextualFeatureExt() = default;
  ~ZOVPrtContextualFeatureExt() override = default;
};

ZOVImplementClass(ZOVPrtContextualFeatureExt, DataExtension, ZOVMfSolidGeom, "MechanicalContextualFeature");
// Scope requests made through this interface on such an object reach the inherited GetScope and
// SetScope.
ZOVImplementTIE(ZOVIGeometricalElement, ZOVPrtContextualFeatureExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtContextualFeatureExt);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtContextualFeatureExt);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtContextualFeatureExt);
