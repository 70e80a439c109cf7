// Shape-feature properties of the close surface: it adds material.
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

class ZOVPrtCloseProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override { return PrtAdd; }
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var&) override { return S_OK; }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var&) override { return S_OK; }
};

ZOVImplementClass(ZOVPrtCloseProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "CloseSurface");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtCloseProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtCloseProp);
