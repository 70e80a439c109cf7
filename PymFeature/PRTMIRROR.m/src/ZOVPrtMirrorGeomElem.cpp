// The geometrical element of the mirror: the naming scope of its result, found in the document's
// naming graph by tag. A mirror of a list through a generating tool is named in its result-out
// feature; otherwise (and for a mirror of one solid) in its own scope.
#include <memory>

#include "ZOVBrpGraph.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMirror.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtSpec.h"

class ZOVPrtMirrorGeomElem : public ZOVPrtSpec {
  ZOVDeclareClass;

 public:
  ZOVPrtMirrorGeomElem() = default;
  ~ZOVPrtMirrorGeomElem() override = default;

  ZOVBrpScope* GetScope() override {
    ZOVIMirror_var mirror(Self());
    if (!mirror) return nullptr;
    std::unique_ptr<ZOVListValZOVISpecObject_var> listed(mirror->GetListSpec());
    bool ofOneSolid = false;
    if (listed && listed->Size() == 1) {
      ZOVIMf3DBehavior_var behaviour((*listed)[1].get());
      ofOneSolid = behaviour && SUCCEEDED(behaviour->IsASolid()) && SUCCEEDED(behaviour->IsADatum());
    }
    ZOVBrpGraph* graph = ZOVMfGeometricalElement::GetGraph(Self());
    if (!graph) return nullptr;
    if (!ZOVPrtGenerToolServices::GetGenerTool(ZOVISpecObject_var(Self())) || ofOneSolid)
      return graph->FindScopeOf(Self());
    ZOVIShapeFeatureBody_var body(Self());
    ZOVIMmiMechanicalFeature_var resultOut;
    if (body) body->GetResultOUT(resultOut);
    return graph->FindScopeOf(resultOut.get());
  }
};

ZOVImplementClass(ZOVPrtMirrorGeomElem, DataExtension, ZOVMfSolidGeom, "Mirror");
ZOVImplementTIE(ZOVIGeometricalElement, ZOVPrtMirrorGeomElem);
