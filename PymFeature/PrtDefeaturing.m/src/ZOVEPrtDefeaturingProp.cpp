// Shape-feature properties of the defeaturing: the family's answers, never patterned.
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

// Inherits the family's answers and replaces one, so CanBePatterned gives 0 whatever the feature
// holds. The same class serves both properties interfaces, one tied by BOA and one by TIE.
class ZOVEPrtDefeaturingProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  int CanBePatterned() override { return 0; }
};

ZOVImplementClass(ZOVEPrtDefeaturingProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Defeaturing");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVEPrtDefeaturingProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVEPrtDefeaturingProp);
