// The spec-object extension of the patterns: the update road and build entry of ZOVPrtSpec, and
// the naming scope of the pattern's result, found in the document's naming graph by tag. In pattern
// mode that is the scope of its result-out (none while that is deactivated); otherwise the
// pattern's own, or its result-out's once a generating tool holds its copies.
#include "ZOVBrpGraph.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVPrtSpec.h"

class ZOVPrtPatternGeomElem : public ZOVPrtSpec {
  ZOVDeclareClass;

 public:
  ZOVPrtPatternGeomElem() = default;
  ~ZOVPrtPatternGeomElem() override = default;

  ZOVBrpScope* GetScope() override {
    ZOVIPrtPatternObj_var pattern(Self());
    if (!pattern) return nullptr;
    ZOVBrpGraph* graph = ZOVMfGeometricalElement::GetGraph(Self());
    if (pattern->CheckPatternMode() != 0) {
      ZOVISpecAttrAccess_var access(Self());
      ZOVISpecAttrKey* key = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT();
      if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return nullptr;
      ZOVISpecObject_var resultOut = access->GetSpecObject(key, 0);
      ZOVIMechanicalProperties_var activity(resultOut.get());
      if (!resultOut || (activity && activity->IsInactive())) return nullptr;
      return graph ? graph->FindScopeOf(resultOut.get()) : nullptr;
    }
    if (!graph) return nullptr;
    ZOVISpecObject_var tool;
    pattern->GetGenerTool(tool);
    if (!tool) return graph->FindScopeOf(Self());
    ZOVIShapeFeatureBody_var body(Self());
    ZOVIMmiMechanicalFeature_var resultOut;
    if (body) body->GetResultOUT(resultOut);
    return graph->FindScopeOf(resultOut.get());
  }
};

ZOVImplementClassExtending(ZOVPrtPatternGeomElem, DataExtension, ZOVMfSolidGeom, "RectPattern", "CircPattern",
                           "UserPattern");
ZOVImplementTIE(ZOVIGeometricalElement, ZOVPrtPatternGeomElem);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtPatternGeomElem);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtPatternGeomElem);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtPatternGeomElem);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtPatternGeomElem);
