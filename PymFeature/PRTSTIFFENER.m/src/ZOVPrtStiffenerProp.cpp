// Shape-feature properties of a stiffener: it adds material; its profile's sketches and B-rep
// references.
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVIStiffener.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtBuildRun.h"

class ZOVPrtStiffenerProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override { return ZOVUnicodeString(PrtAdd); }
  ZOVListValZOVISpecObject_var GiveMeYourFavoriteSketches() override { return SketchesAmong(Elements()); }
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) override {
    AppendSketches(Elements(), ioSketches);
    return S_OK;
  }
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override { return BRepsAmong(Elements()); }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    AppendBReps(Elements(), ioBReps);
    return S_OK;
  }

 private:
  ZOVListValZOVISpecObject_var Elements() {
    ZOVListValZOVISpecObject_var all;
    if (ZOVIStiffener_var stiffener = ZOVIStiffener_var(GetImpl())) all.Append(ZOVPrtElementsOfProfile(stiffener->GetProfile()));
    return all;
  }
};

ZOVImplementClass(ZOVPrtStiffenerProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Stiffener");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtStiffenerProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtStiffenerProp);
