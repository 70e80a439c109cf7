// Shape-feature properties of the scaling: its only B-rep specification is its reference when that
// is a B-rep; every other answer is the base's.
#include "ZOVIMfBRep.h"
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVIScaling.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

class ZOVPrtScalingProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var specs;
    ZOVISpecObject_var reference = Reference();
    if (ZOVIMfBRep_var(reference.get())) specs.Append(reference);
    return specs;
  }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(Reference().get())) ioBReps.Append(brep);
    return S_OK;
  }

 private:
  ZOVISpecObject_var Reference() {
    ZOVIScaling_var scaling(GetImpl());
    return scaling ? scaling->GetRefSupport() : ZOVISpecObject_var();
  }
};

ZOVImplementClass(ZOVPrtScalingProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Scaling");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtScalingProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtScalingProp);
