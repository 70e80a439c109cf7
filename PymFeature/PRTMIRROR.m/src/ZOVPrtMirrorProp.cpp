// Shape-feature properties of the mirror: no polarity, no sketches, its plane as B-rep
// specification when it is a face reference, never patterned through them, no axis of its own.
#include "ZOVBrpGraph.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMirror.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

class ZOVPrtMirrorProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override { return PrtNone; }
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var&) override { return 0; }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    if (ZOVIMmiUseMfBRep_var plane = ZOVIMmiUseMfBRep_var(Plane().get())) ioBReps.Append(plane);
    return 0;
  }
  int CanBePatterned() override { return 0; }
  // An element has an axis when one of the features it comes from (the naming graph's associated
  // features) after the first says so (1) or denies it (0); features without an opinion (-1) are
  // passed over.
  int HasAnAxis(ZOVBaseUnknown_var& ioElement) override {
    ZOVListValZOVISpecObject_var features;
    ZOVMfGetAssociatedFeatures(ioElement.get(), features);
    for (int k = 2; k <= features.Size(); ++k) {
      const int answer = ZOVIShapeFeaturePropertiesPro_var(features[k].get())->HasAnAxis();
      if (answer == 1 || answer == 0) return answer;
    }
    return 0;
  }
  int HasAnAxis() override { return -1; }
  ZOVMathPlane GetBoundingPlane(ZOVUnicodeString&) override { return ZOVMathPlane(); }
  ZOVListValZOVISpecObject_var GiveMeYourFavoriteSketches() override { return ZOVListValZOVISpecObject_var(); }
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var out;
    ZOVISpecObject_var plane = Plane();
    if (plane && ZOVIMfBRep_var(plane.get())) out.Append(plane);
    return out;
  }

 private:
  ZOVISpecObject_var Plane() {
    ZOVIMirror_var mirror(GetImpl());
    return mirror ? mirror->GetSymPlane() : ZOVISpecObject_var();
  }
};

ZOVImplementClass(ZOVPrtMirrorProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Mirror");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtMirrorProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtMirrorProp);
