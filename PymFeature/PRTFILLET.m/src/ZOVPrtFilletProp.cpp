// Shape-feature properties of the fillets: an edge fillet's B-rep specifications are the references
// of all its ribbons, in ribbon order; a face-face or tritangent fillet gives none.
#include <memory>

#include "ZOVIEdgeFillet.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

class ZOVPrtFilletProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override { return References(); }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    AppendBReps(References(), ioBReps);
    return S_OK;
  }

 private:
  ZOVListValZOVISpecObject_var References() {
    ZOVListValZOVISpecObject_var references;
    ZOVIEdgeFillet_var fillet(GetImpl());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(fillet ? fillet->GetObjectsToFillet() : nullptr);
    if (objects) references = *objects;
    return references;
  }
};

ZOVImplementClassExtending(ZOVPrtFilletProp, BOAImplementation, ZOVIShapeFeatureProperties, "EdgeFillet",
                           "FaceFillet", "TritangentFillet");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtFilletProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtFilletProp);
