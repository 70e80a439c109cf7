// Shape-feature properties of a hole: it removes material, has an axis, and is built on B-rep
// selections: its direction element, the element of a depth limit up to a plane or surface, and
// the element of a top limit on the support.
#include "ZOVIHoleLimit.h"
#include "ZOVIMfBRep.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtLimitTypes.h"

// Answers the shape-feature questions on a hole with fixed values, and gathers its B-rep elements
// afresh from the hole's attributes at each request. Both list queries go through Specifications,
// so they see the same elements in the same order: direction, depth limit, top limit. The class
// keeps no state.
class ZOVPrtHoleProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override { return PrtRemove; }
  int HasAnAxis(ZOVBaseUnknown_var&) override { return 1; }
  int HasAnAxis() override { return 1; }

  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override { return Specifications(); }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    // Narrower than the other form: an element that is a ZOVIMfBRep but has no ZOVIMmiUseMfBRep
    // interface is left out here.
    for (const ZOVISpecObject_var& s : Specifications())
      if (ZOVIMmiUseMfBRep_var brep(s.get()); brep) ioBReps.Append(brep);
    return S_OK;
  }

 private:
  ZOVListValZOVISpecObject_var Specifications() {
    ZOVListValZOVISpecObject_var breps;
    auto add = [&](const ZOVISpecObject_var& iElement) {
      // Null elements and those without a B-rep interface, such as a direction given by another
      // kind of object, are dropped here, so callers need not test first.
      if (iElement && (ZOVIMfBRep_var(iElement.get()) || ZOVIMmiUseMfBRep_var(iElement.get()))) breps.Append(iElement);
    };
    ZOVINewHole_var hole(GetImpl());
    ZOVISpecObject_var direction, limitObject;
    hole->GetDirection(direction);
    add(direction);
    hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    // A hole without a limit object gets type 0; the test below must not let 0 through, since it
    // dereferences limit.
    const int type = limit ? limit->GetLimitType() : 0;
    if (type == ZOVPrtLimitUpToPlane || type == ZOVPrtLimitUpToSurface) add(limit->GetLimitInit());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleEndLimit();
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) {
      ZOVIPrtSimpleLimit_var top(access->GetSpecObject(key).get());
      if (top && top->GetLimitType() == 3) add(top->GetLimitInit());
    }
    return breps;
  }
};

ZOVImplementClass(ZOVPrtHoleProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Hole");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtHoleProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtHoleProp);
