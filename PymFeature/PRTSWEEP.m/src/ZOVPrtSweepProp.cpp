// Shape-feature properties of a rib or slot: polarity, favourite sketches, B-rep specifications.
#include "ZOVIPrtCenterCurve.h"
#include "ZOVIRib.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISweep.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtBuildRun.h"

class ZOVPrtSweepProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override { return ZOVIRib_var(GetImpl()) ? PrtAdd : PrtRemove; }

 protected:
  ZOVListValZOVISpecObject_var SketchCandidates() override { return Candidates(false); }
  ZOVListValZOVISpecObject_var SpecificationCandidates() override { return Candidates(true); }

 private:
  // The profile's first element and the center curve's element; for the B-rep specifications also
  // the pulling direction's element (when the sweep has one) and the support.
  ZOVListValZOVISpecObject_var Candidates(bool iSpecifications) {
    ZOVListValZOVISpecObject_var all;
    // An object that is no sweep raises the null-object error.
    ZOVISweep_var sweep(GetImpl());
    all.Append(ZOVPrtElementsOfProfile(sweep->GetProfile(), 1));
    ZOVIPrtCenterCurve_var center(sweep->GetCenterCurve().get());
    ZOVISpecObject_var curve;
    if (center) center->GetCenterCurve(curve);
    if (curve) all.Append(curve);
    if (!iSpecifications) return all;
    ZOVISpecObject_var direction;
    if (sweep->IsDirectionDefined() && SUCCEEDED(sweep->GetDirectionElement(direction)) && direction) all.Append(direction);
    if (ZOVISpecObject_var support = sweep->GetSupport()) all.Append(support);
    return all;
  }
};

ZOVImplementClass(ZOVPrtSweepProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Sweep");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtSweepProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtSweepProp);
