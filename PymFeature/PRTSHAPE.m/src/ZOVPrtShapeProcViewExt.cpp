#include "ZOVPrtShapeProcViewExt.h"

#include <sstream>

#include "ZOVIExternalView.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMfFeatureServices.h"
#include "ZOVPrtShapeTrace.h"

ZOVImplementClass(ZOVPrtShapeProcViewExt, CodeExtension, ZOVBaseUnknown, "MechanicalShapeFeature");
ZOVImplementTIE(ZOVIMfProcView, ZOVPrtShapeProcViewExt);
ZOVImplementTIE(ZOVIPrtProceduralView, ZOVPrtShapeProcViewExt);

ZOVPrtShapeProcViewExt::ZOVPrtShapeProcViewExt() = default;
ZOVPrtShapeProcViewExt::~ZOVPrtShapeProcViewExt() = default;

namespace {

void Trace(const std::string& iLine) {
  MfShapeTrace& trace = ZOVPrtShapeTraceChannel();
  if (!trace.IsActive()) return;
  std::ostringstream line;
  line << iLine;
  trace.DumpNow(line.str());
}

void TraceWithName(const char* iText, ZOVBaseUnknown* iFeature) {
  if (!ZOVPrtShapeTraceChannel().IsActive()) return;
  std::ostringstream line;
  line << iText << ZOVMfFeatureServices::GetFeatureFullName(iFeature).str();
  ZOVPrtShapeTraceChannel().DumpNow(line.str());
}

void AppendAll(ZOVListValZOVISpecObject_var& ioTo, const ZOVListValZOVISpecObject_var& iFrom) {
  for (int i = 1; i <= iFrom.Size(); ++i) ioTo.Append(iFrom[i]);
}

}  // namespace

HRESULT ZOVPrtShapeProcViewExt::GetExternalSpecificationsForView(ZOVListValZOVISpecObject_var& ioList) {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVListValZOVISpecObject_var internal, external;
  ZOVIExternalView_var view(feature);
  if (view) {
    view->ListExternalSpecifications(ZOVListValZOVISpecObject_var(), internal, external);
  } else {
    ZOVIMechanicalFeature_var mechanical(feature);
    if (mechanical) mechanical->GetExternalSpecifications(internal, external);
  }

  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  ListViewSketches(sketches);
  ZOVISpecObject_var self(feature);
  for (int i = 1; i <= sketches.Size(); ++i) {
    ZOVIExternalView_var sketchView(sketches[i].get());
    if (!sketchView) continue;
    ZOVListValZOVISpecObject_var context;
    AppendAll(context, internal);
    AppendAll(context, external);
    if (self) context.Append(self);
    ZOVListValZOVISpecObject_var sketchInternal, further;
    sketchView->ListExternalSpecifications(context, sketchInternal, further);
    AppendAll(external, further);
  }

  for (int i = 1; i <= external.Size(); ++i)
    TraceWithName("  Specification externe pour un shape feature : ", external[i]);
  AppendAll(ioList, external);
  return S_OK;
}

void ZOVPrtShapeProcViewExt::ListViewSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) {
  ZOVIShapeFeatureProperties_var properties(GetImpl());
  GiveMeYourFavoriteSketches(properties, ioSketches);
}

HRESULT ZOVPrtShapeProcViewExt::InsertInProceduralView(const ZOVISpecObject_var& iDestination) {
  ZOVBaseUnknown* feature = GetImpl();
  TraceWithName(" -> InsertInProceduralView pour le Shape Feature : ", feature);
  HRESULT rc = ZOVMfProcViewImpl::InsertInProceduralView(iDestination);
  Trace("  -> traitement particulier concernant l activity ");

  ZOVISpecObject_var spec(feature);
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  ZOVIMechanicalTool_var body(part ? part->GetCurrentTool().get() : nullptr);
  if (body) {
    ZOVISpecObject_var reference = body->GetShapeFeature();
    ZOVISpecAttrAccess_var access(feature);
    ZOVISpecAttrKey* key = ZOVKeySetMechMod::GetKeyMfSolidGeomActivity(access);
    ZOVIVogParm_var activity;
    if (access && key && access->HasAttribute(key) && access->TestAttributeValue(key))
      activity = ZOVIVogParm_var(access->GetObject(key, 0).get());
    if (activity) activity->SetAccessLevel((reference && reference->IsEqual(feature)) ? 0 : 3);
  }
  Trace(" <- fin du traitement d insertion ");
  return rc;
}

ZOVISpecAttrKey* ZOVPrtShapeProcViewExt::GetResultInKey() {
  ZOVISpecAttrAccess_var access(GetImpl());
  return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN(access);
}

ZOVISpecAttrKey* ZOVPrtShapeProcViewExt::GetResultOutKey() {
  ZOVISpecAttrAccess_var access(GetImpl());
  return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT(access);
}
