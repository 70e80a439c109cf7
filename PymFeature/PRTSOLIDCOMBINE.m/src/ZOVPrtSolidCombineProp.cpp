// Shape-feature properties of a solid combine: it adds material; the sketches and B-rep
// references of its two components' profiles, and of their direction elements.
#include "ZOVIPrtAxis1.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISolidCombine.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtBuildRun.h"

class ZOVPrtSolidCombineProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override {
    return ZOVISolidCombine_var(GetImpl()) ? ZOVUnicodeString(PrtAdd) : ZOVUnicodeString();
  }

 protected:
  ZOVListValZOVISpecObject_var SketchCandidates() override { return Candidates(false); }
  ZOVListValZOVISpecObject_var SpecificationCandidates() override { return Candidates(true); }

 private:
  // The first profile's elements, the second's; for the B-rep specifications also the two
  // directions' elements.
  ZOVListValZOVISpecObject_var Candidates(bool iSpecifications) {
    ZOVListValZOVISpecObject_var all;
    ZOVISolidCombine_var combine(GetImpl());
    if (!combine) return all;
    ZOVISpecObject_var profiles[2], directions[2];
    combine->GetFirstComponentProfile(profiles[0]);
    combine->GetSecondComponentProfile(profiles[1]);
    for (const ZOVISpecObject_var& p : profiles) all.Append(ZOVPrtElementsOfProfile(p));
    if (!iSpecifications) return all;
    combine->GetFirstComponentDirection(directions[0]);
    combine->GetSecondComponentDirection(directions[1]);
    for (const ZOVISpecObject_var& d : directions) {
      ZOVIPrtAxis1_var axis(d.get());
      ZOVISpecObject_var element;
      if (axis) axis->GetDirectionElement(element);
      if (element) all.Append(element);
    }
    return all;
  }
};

ZOVImplementClass(ZOVPrtSolidCombineProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "SolidCombine");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtSolidCombineProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtSolidCombineProp);
