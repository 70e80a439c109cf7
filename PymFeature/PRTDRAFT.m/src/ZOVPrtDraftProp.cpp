// Shape-feature properties of the draft: its faces, then those of its pulling, neutral and third
// elements that are B-rep references.
#include "ZOVIDraft.h"
#include "ZOVIMfBRep.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

// Gathers the draft's specifications into one list and serves it in two forms. The form without
// arguments reads the draft afresh on each call, as the class holds no state. The other calls it
// and keeps the entries that answer to ZOVIMmiUseMfBRep.
class ZOVPrtDraftProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var specs;
    ZOVIDraft_var draft(GetImpl());
    if (!draft) return specs;
    // Faces skip the ZOVIMfBRep test made on the elements below, and nothing here removes
    // duplicates.
    draft->GetFaces(specs);
    ZOVISpecAttrAccess_var access(GetImpl());
    // A missing access or attribute gives a null handle, which the loop skips.
    auto held = [&](ZOVISpecAttrKey* key) {
      return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
    };
    // The pulling element is the one its direction sub-feature carries.
    for (const ZOVISpecObject_var& element : {draft->GetDirectionElement(1), held(ZOVKeySetPym::GetKeyDraftReferenceElement()),
                                              held(ZOVKeySetPym::GetKeyDraftThirdElement())})
      if (element && ZOVIMfBRep_var(element.get())) specs.Append(element);
    return specs;
  }
  // Appends without clearing ioBReps; without a draft it adds nothing and still returns S_OK.
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    for (const ZOVISpecObject_var& s : GiveMeYourBRepSpecifications())
      if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(s.get())) ioBReps.Append(brep);
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtDraftProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Draft");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtDraftProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtDraftProp);
