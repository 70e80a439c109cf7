// Shape-feature properties of the split, the sew surface and the align: the B-rep specifications
// are the split's element and volumes, the sewing's and the align's faces to replace.
#include "ZOVISpecObject.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVIPrtAlign.h"
#include "ZOVIPrtSewing.h"
#include "ZOVIPrtSplit.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISuSplit.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

class ZOVPrtSuSplitProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var specs;
    ZOVListValZOVISpecObject_var volumes;
    ZOVISpecObject_var element = Collect(volumes);
    if (ZOVIMfBRep_var(element.get())) specs.Append(element);
    specs.Append(volumes);
    for (const ZOVISpecObject_var& face : Faces())
      if (ZOVIMfBRep_var(face.get())) specs.Append(face);
    return specs;
  }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    ZOVListValZOVISpecObject_var volumes;
    ZOVISpecObject_var element = Collect(volumes);
    if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(element.get())) ioBReps.Append(brep);
    for (const ZOVISpecObject_var& volume : volumes)
      if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(volume.get())) ioBReps.Append(brep);
    for (const ZOVISpecObject_var& face : Faces())
      if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(face.get())) ioBReps.Append(brep);
    return S_OK;
  }

 private:
  // The splitting element and the volumes of a split; null and none for the other two.
  ZOVISpecObject_var Collect(ZOVListValZOVISpecObject_var& oVolumes) {
    ZOVISpecObject_var spec(GetImpl());
    if (!spec || spec->GetType() != ZOVUnicodeString("Split")) return ZOVISpecObject_var();
    ZOVISuSplit_var split(GetImpl());
    ZOVISpecObject_var element = split ? split->GetSplitPlane() : ZOVISpecObject_var();
    if (ZOVIPrtSplit_var data = ZOVIPrtSplit_var(GetImpl())) data->GetSplitVolumes(oVolumes);
    return element;
  }
  // The faces to replace of a sewing, then of an align.
  ZOVListValZOVISpecObject_var Faces() {
    ZOVListValZOVISpecObject_var faces;
    if (ZOVIPrtSewing_var sewing = ZOVIPrtSewing_var(GetImpl())) sewing->GetRemoveFaces(faces);
    if (ZOVIPrtAlign_var align = ZOVIPrtAlign_var(GetImpl())) align->GetRemoveFaces(faces);
    return faces;
  }
};

ZOVImplementClassExtending(ZOVPrtSuSplitProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Split",
                           "SewSurface", "Align");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtSuSplitProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtSuSplitProp);
