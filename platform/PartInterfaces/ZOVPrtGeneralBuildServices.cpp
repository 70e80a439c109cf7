/*
 * Forwards the build services to the feature's ZOVMfProcReportExt, which does the real work. Each
 * service gets it through ReportOf and returns the status set there when there is none. A build
 * creates the report, runs its operators, then stores the body; the delete services drop the
 * report, the names of a scope, or both.
 */
#include "ZOVPrtGeneralBuildServices.h"

#include "ZOVBrpGraph.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVMfProcReport.h"
#include "ZOVSpecObject.h"

namespace {
// The feature's report, made on first use; null for a null object or one that is no spec object.
ZOVMfProcReportExt* ReportOf(ZOVBaseUnknown* iFeature, HRESULT& oStatus) {
  // The status is set on every path, which is why callers can leave rc uninitialised. A null
  // feature gives E_INVALIDARG, an object without a report E_FAIL.
  oStatus = iFeature ? E_FAIL : E_INVALIDARG;
  ZOVMfProcReportExt* r = iFeature ? ZOVMfProcReportExt::Of(iFeature) : nullptr;
  if (r) oStatus = S_OK;
  return r;
}
}  // namespace

HRESULT ZOVPrtGeneralBuildServices::CreateProcReport(ZOVBaseUnknown* iFeature, const ZOVListValZOVBaseUnknown_var& iObjects,
                                                     const ZOVListValZOVUnicodeString& iKeys, WhichScope iScope, int,
                                                     ZOVTopData* iTopData, ZOVBaseUnknown*) {
  HRESULT rc;
  ZOVMfProcReportExt* r = ReportOf(iFeature, rc);
  return r ? r->Create(iObjects, iKeys, iScope, iTopData) : rc;
}

HRESULT ZOVPrtGeneralBuildServices::CreateProcReport(ZOVBaseUnknown* iFeature, const ZOVListValZOVISpecObject_var& iObjects,
                                                     const ZOVListValZOVUnicodeString& iKeys, WhichScope iScope, int iFlag,
                                                     ZOVTopData* iTopData, ZOVBaseUnknown* iContext) {
  ZOVListValZOVBaseUnknown_var objects;
  // The lists count from 1. Null entries are copied too, so the position of each object still
  // matches its key.
  for (int i = 1; i <= iObjects.Size(); ++i)
    objects.Append(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(iObjects[i].get())));
  return CreateProcReport(iFeature, objects, iKeys, iScope, iFlag, iTopData, iContext);
}

HRESULT ZOVPrtGeneralBuildServices::StoreProcReport(ZOVBaseUnknown* iFeature, ZOVBody* iBody,
                                                    ZOVMfStoreProcReportType iReportType, WhichScope iScope,
                                                    ZOVTopData* iTopData, ZOVBaseUnknown*) {
  HRESULT rc;
  ZOVMfProcReportExt* r = ReportOf(iFeature, rc);
  return r ? r->Store(iBody, iReportType, iScope, iTopData) : rc;
}

HRESULT ZOVPrtGeneralBuildServices::DeleteProcReport(ZOVBaseUnknown* iFeature, ZOVBaseUnknown*) {
  HRESULT rc;
  ZOVMfProcReportExt* r = ReportOf(iFeature, rc);
  return r ? r->DiscardReport() : rc;
}

// The naming graph is handled before the report is looked up, so the label scope can already be
// gone when this returns an error status.
HRESULT ZOVPrtGeneralBuildServices::DeleteScope(ZOVBaseUnknown* iFeature, WhichScope iScope, int, ZOVBaseUnknown*) {
  // A label scope held under the feature's tag goes whole.
  if (ZOVBrpGraph* graph = iFeature ? ZOVMfGeometricalElement::GetGraph(iFeature) : nullptr)
    graph->DeleteScope(ZOVMfGetDiezele(iFeature));
  HRESULT rc;
  ZOVMfProcReportExt* r = ReportOf(iFeature, rc);
  return r ? r->DeleteScope(iScope) : rc;
}

HRESULT ZOVPrtGeneralBuildServices::DeleteScopeAndProcReport(ZOVBaseUnknown* iFeature, WhichScope iScope,
                                                             ZOVBaseUnknown*) {
  HRESULT rc;
  ZOVMfProcReportExt* r = ReportOf(iFeature, rc);
  // Leaving here keeps the naming graph untouched for an object without a report, unlike a direct
  // call of DeleteScope.
  if (!r) return rc;
  r->DiscardReport();
  // The status returned is that of DeleteScope; the one from DiscardReport is not passed on.
  return DeleteScope(iFeature, iScope);
}
