// Shape-feature properties of the remove face: its B-rep specifications are its faces to keep, then
// its faces to remove.
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVIRemoveFace.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

// The second overload filters the list built by the first, so both give the faces in the same
// order.
class ZOVPrtRemoveFaceProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var faces;
    ZOVIRemoveFace_var removeFace(GetImpl());
    if (!removeFace) return faces;
    // Both calls fill the same list, so their sequence sets the order of the result.
    removeFace->GetKeepFaces(faces);
    removeFace->GetRemoveFaces(faces);
    return faces;
  }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    for (const ZOVISpecObject_var& face : GiveMeYourBRepSpecifications()) {
      ZOVIMmiUseMfBRep_var brep(face.get());
      // A face that does not answer the interface is skipped: with 2 faces to keep and 3 to
      // remove, one of them without it, 4 are appended. S_OK is returned even when none is.
      if (brep) ioBReps.Append(brep);
    }
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtRemoveFaceProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "RemoveFace");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtRemoveFaceProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtRemoveFaceProp);
