// Shape-feature properties of the automatic draft: its faces are its B-rep specifications; it is
// not patterned.
#include "ZOVIPrtAutoDraft.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

// Answers shape-feature queries by reading the draft's face list on each call, with nothing cached
// here. The second form appends to the caller's list only the faces that are B-rep references,
// skips the others and reports success even when none is found. Without the draft interface the
// face list is simply empty.
class ZOVPrtAutoDraftProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var faces;
    if (ZOVIPrtAutoDraft_var draft = ZOVIPrtAutoDraft_var(GetImpl())) draft->GetFSurf(faces);
    return faces;
  }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    for (const ZOVISpecObject_var& s : GiveMeYourBRepSpecifications())
      if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(s.get())) ioBReps.Append(brep);
    return S_OK;
  }
  int CanBePatterned() override { return 0; }
};

ZOVImplementClass(ZOVPrtAutoDraftProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "AutoDraft");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtAutoDraftProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtAutoDraftProp);
