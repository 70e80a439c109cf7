// Shape-feature properties of a pad or pocket: polarity, favourite sketches, B-rep specifications.
#include "ZOVIMfBRep.h"
#include "ZOVIPad.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtProfile.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISketch.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

// Each pair of queries filters one private list: ProfileElements for the sketches, Specifications
// for the B-reps.
class ZOVPrtPrismProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override { return ZOVIPad_var(GetImpl()) ? PrtAdd : PrtRemove; }

  ZOVListValZOVISpecObject_var GiveMeYourFavoriteSketches() override {
    ZOVListValZOVISpecObject_var sketches;
    for (const ZOVISpecObject_var& e : ProfileElements())
      if (ZOVISketch_var(e.get())) sketches.Append(e);
    return sketches;
  }
  // Appends to the caller's list without emptying it. An element must be a sketch and also answer
  // the mechanical feature interface, so this list can be shorter than the other overload's.
  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) override {
    for (const ZOVISpecObject_var& e : ProfileElements()) {
      ZOVIMmiMechanicalFeature_var feature(e.get());
      if (ZOVISketch_var(e.get()) && feature) ioSketches.Append(feature);
    }
    return S_OK;
  }

  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var breps;
    for (const ZOVISpecObject_var& s : Specifications())
      if (ZOVIMfBRep_var(s.get())) breps.Append(s);
    return breps;
  }
  // The test here is ZOVIMmiUseMfBRep, while the other overload tests ZOVIMfBRep: an element that
  // answers only one of them appears in only one result.
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    for (const ZOVISpecObject_var& s : Specifications()) {
      ZOVIMmiUseMfBRep_var brep(s.get());
      if (brep) ioBReps.Append(brep);
    }
    return S_OK;
  }

 private:
  // A missing prism or profile gives an empty list. Elements are numbered from 1, and null ones
  // are dropped, so a position in the list need not be the element's number in the profile.
  ZOVListValZOVISpecObject_var ProfileElements() {
    ZOVListValZOVISpecObject_var elements;
    ZOVIPrism_var prism(GetImpl());
    ZOVIPrtProfile_var profile(prism ? prism->GetProfile().get() : nullptr);
    if (!profile) return elements;
    int n = profile->GetNbElements();
    for (int i = 1; i <= n; ++i) {
      ZOVISpecObject_var e;
      profile->GetElement(i, e);
      if (e) elements.Append(e);
    }
    return elements;
  }
  // The candidates, in order: profile elements, an up-to-plane or up-to-surface end element, the
  // same start element, the direction element.
  ZOVListValZOVISpecObject_var Specifications() {
    // Duplicates are kept: an element that limits both ends is listed twice.
    ZOVListValZOVISpecObject_var all = ProfileElements();
    ZOVIPrism_var prism(GetImpl());
    if (!prism) return all;
    int endType = prism->GetEndType(), startType = prism->GetStartType();
    // The limit type is tested first, so an element the prism still returns for another type of
    // limit is not listed.
    if (endType == ZOVPrtLimitUpToPlane || endType == ZOVPrtLimitUpToSurface)
      if (ZOVISpecObject_var e = prism->GetEndElement()) all.Append(e);
    if (startType == ZOVPrtLimitUpToPlane || startType == ZOVPrtLimitUpToSurface)
      if (ZOVISpecObject_var e = prism->GetStartElement()) all.Append(e);
    if (ZOVISpecObject_var e = prism->GetDirectionElement()) all.Append(e);
    return all;
  }
};

ZOVImplementClass(ZOVPrtPrismProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Prism");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtPrismProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtPrismProp);
