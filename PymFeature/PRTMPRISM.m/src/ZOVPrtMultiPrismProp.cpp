// Shape-feature properties of a multi-pad or multi-pocket: polarity and favourite sketch.
#include "ZOVIMultiPad.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

class ZOVPrtMultiPrismProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  // One class serves both features, so the polarity is decided at each call: whatever does not
  // answer as a multi-pad counts as removing material.
  ZOVUnicodeString GetPolarity() override { return ZOVIMultiPad_var(GetImpl()) ? PrtAdd : PrtRemove; }

  ZOVListValZOVISpecObject_var GiveMeYourFavoriteSketches() override {
    ZOVListValZOVISpecObject_var sketches;
    // The list holds one sketch at most, and stays empty when the profile is missing or is no
    // sketch.
    if (ZOVISpecObject_var sketch = Sketch()) sketches.Append(sketch);
    return sketches;
  }
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) override {
    ZOVISpecObject_var sketch = Sketch();
    ZOVIMmiMechanicalFeature_var feature(sketch.get());
    // Appends to what the caller's list already holds, without clearing it. S_OK is returned even
    // when nothing was added.
    if (feature) ioSketches.Append(feature);
    return S_OK;
  }

 private:
  // The multi-prism's profile when it is a sketch.
  ZOVISpecObject_var Sketch() {
    ZOVIMultiPrism_var multi(GetImpl());
    ZOVISpecObject_var profile;
    if (multi) multi->GetProfile(profile);
    // Both overloads rely on this test to leave out profiles that are not sketches.
    return profile && ZOVISketch_var(profile.get()) ? profile : ZOVISpecObject_var();
  }
};

ZOVImplementClass(ZOVPrtMultiPrismProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "MultiPrism");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtMultiPrismProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtMultiPrismProp);
