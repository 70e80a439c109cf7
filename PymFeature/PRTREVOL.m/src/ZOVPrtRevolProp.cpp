// Shape-feature properties of a shaft or groove: polarity, favourite sketches, B-rep
// specifications, an axis.
#include "ZOVIMfBRep.h"
#include "ZOVIRevol.h"
#include "ZOVIShaft.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVPrtRevolUpToGate.h"

class ZOVPrtRevolProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override { return ZOVIShaft_var(GetImpl()) ? PrtAdd : PrtRemove; }
  int HasAnAxis(ZOVBaseUnknown_var&) override { return 1; }
  int HasAnAxis() override { return 1; }

 protected:
  // The profile's elements, then the axis's element.
  ZOVListValZOVISpecObject_var SketchCandidates() override {
    ZOVListValZOVISpecObject_var all;
    ZOVIRevol_var revol(GetImpl());
    if (!revol) return all;
    all.Append(ZOVPrtElementsOfProfile(revol->GetProfile()));
    if (ZOVISpecObject_var axis = revol->GetAxisElement()) all.Append(axis);
    return all;
  }
  // The profile's elements, the end and start elements of limits up to a plane or a surface (with
  // the limits held in their sub-features), the axis's element.
  ZOVListValZOVISpecObject_var SpecificationCandidates() override {
    ZOVListValZOVISpecObject_var all;
    ZOVIRevol_var revol(GetImpl());
    if (!revol) return all;
    all.Append(ZOVPrtElementsOfProfile(revol->GetProfile()));
    if (ZOVPrtRevolUpToGateOpen(GetImpl())) {
      auto upTo = [](int iType) { return iType == ZOVPrtLimitUpToPlane || iType == ZOVPrtLimitUpToSurface; };
      if (upTo(revol->GetEndLimitType()))
        if (ZOVISpecObject_var e = revol->GetEndLimitElement(); e && ZOVIMfBRep_var(e.get())) all.Append(e);
      if (upTo(revol->GetStartLimitType()))
        if (ZOVISpecObject_var e = revol->GetStartLimitElement(); e && ZOVIMfBRep_var(e.get())) all.Append(e);
    }
    if (ZOVISpecObject_var axis = revol->GetAxisElement()) all.Append(axis);
    return all;
  }
};

ZOVImplementClass(ZOVPrtRevolProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Revol");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtRevolProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtRevolProp);
