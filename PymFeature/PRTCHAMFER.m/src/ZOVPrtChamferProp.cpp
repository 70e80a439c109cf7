// Shape-feature properties of the chamfer: its B-rep specifications are its ribbons' objects.
#include <memory>

#include "ZOVIChamfer.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

// Answers both requests for B-rep specifications from one helper, Objects, which asks the chamfer
// for its edges on each call, so nothing is cached and the answer follows the current ribbons.
class ZOVPrtChamferProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override { return Objects(); }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    AppendBReps(Objects(), ioBReps);
    return S_OK;
  }

 private:
  // Every ribbon's objects, first ribbon first.
  ZOVListValZOVISpecObject_var Objects() {
    ZOVListValZOVISpecObject_var objects;
    ZOVIChamfer_var chamfer(GetImpl());
    // The returned list belongs to this method, so the smart pointer frees it after the copy.
    // Without a chamfer the pointer is null and the result is an empty list.
    std::unique_ptr<ZOVListValZOVISpecObject_var> edges(chamfer ? chamfer->GetChamferEdges() : nullptr);
    if (edges) objects = *edges;
    return objects;
  }
};

ZOVImplementClass(ZOVPrtChamferProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Chamfer");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtChamferProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtChamferProp);
