// Shape-feature properties of the automatic fillet: its functional surfaces, slivers and faces to
// fillet are its B-rep specifications, in that order.
#include "ZOVIPrtAutoFillet.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

// Gathers the fillet's reference specifications in one list and derives the B-rep form from it:
// one overload queries the fillet, the other filters that list, so both keep the same order.
class ZOVPrtAutoFilletProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var specs;
    if (ZOVIPrtAutoFillet_var fillet = ZOVIPrtAutoFillet_var(GetImpl())) {
      fillet->GetFuncSurface(specs);
      fillet->GetSlivers(specs);
      fillet->GetFacesToFillet(specs);
    }
    return specs;
  }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    // Appends to what the caller's list already holds; a specification without the B-rep interface
    // is skipped, so ioBReps can grow by fewer entries than the other overload returns.
    for (const ZOVISpecObject_var& s : GiveMeYourBRepSpecifications())
      if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(s.get())) ioBReps.Append(brep);
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtAutoFilletProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "AutoFillet");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtAutoFilletProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtAutoFilletProp);
