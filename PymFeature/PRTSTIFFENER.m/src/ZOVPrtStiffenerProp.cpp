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

 protected:
  ZOVListValZOVISpecObject_var SketchCandidates() override { return SpecificationCandidates(); }
  ZOVListValZOVISpecObject_var SpecificationCandidates() override {
    ZOVListValZOVISpecObject_var all;
    // An object that is no stiffener raises the null-object error.
    ZOVIStiffener_var stiffener(GetImpl());
    all.Append(ZOVPrtElementsOfProfile(stiffener->GetProfile()));
    return all;
  }
};

ZOVImplementClass(ZOVPrtStiffenerProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Stiffener");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtStiffenerProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtStiffenerProp);
