/*
 * Runs the report side of a contextual feature's build, from its input body to its stored result.
 * CleanContextualFeature comes first: it opens the report with result-in and the named elements
 * and returns the body to work on. UpdateContextualFeature then stores the operator's body, or
 * UpdateLightContextualFeature tidies up after a failure. Both fall back on PassResultInOn when
 * there is no body to show.
 */
#include "ZOVPrtContextualBuildServices.h"

#include "ZOVIMbiDebugServices.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtGeneralBuildServices.h"

namespace {
// The report is created and stored under this one scope; the two calls must agree on it.
const WhichScope kContextualScope = 1;

// Result-in and the elements that have a name.
void ReportInputs(ZOVBaseUnknown* iFeature, const ZOVListValZOVBaseUnknown_var* iElements,
                  const ZOVListValZOVUnicodeString* iNames, ZOVListValZOVBaseUnknown_var& oObjects,
                  ZOVListValZOVUnicodeString& oKeys) {
  ZOVIShapeInOutAccess_var inOut(iFeature);
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  if (featureIn) {
    oObjects.Append(ZOVBaseUnknown_var(featureIn.get()));
    oKeys.Append(MfKeyNone);
  }
  // Lists of different sizes cannot be paired, so no element is taken; result-in, appended above,
  // stays in the report.
  if (!iElements || !iNames || iElements->Size() != iNames->Size()) return;
  for (int i = 1; i <= iElements->Size(); ++i) {
    // A null element is skipped together with its name, which keeps objects and keys parallel.
    // Elements A, null, B with names a, b, c give the objects result-in, A, B and the keys
    // MfKeyNone, a, c.
    if (!(*iElements)[i]) continue;
    oObjects.Append((*iElements)[i]);
    oKeys.Append((*iNames)[i]);
  }
}
}  // namespace

ZOVBody* ZOVPrtContextualBuildServices::GetBodyforContextualFeature(ZOVBaseUnknown* iFeature) {
  ZOVIShapeInOutAccess_var inOut(iFeature);
  // The cast also gives null when the entering object is not a ZOVBody, so callers must expect
  // null even for a feature that has a result-in.
  return inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr;
}

ZOVBody* ZOVPrtContextualBuildServices::CleanContextualFeature(ZOVBaseUnknown* iFeature,
                                                              const ZOVListValZOVBaseUnknown_var& iElements,
                                                              const ZOVListValZOVUnicodeString& iNames,
                                                              ZOVTopData* iTopData) {
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  ReportInputs(iFeature, &iElements, &iNames, objects, keys);
  if (ZOVIMbiDebugServices* debug = ZOVCreateZOVIMbiDebugServices()) {
    debug->ReportContextInputs(iFeature, objects);
    debug->Release();
  }
  ZOVPrtGeneralBuildServices::CreateProcReport(iFeature, objects, keys, kContextualScope, 0, iTopData);
  return GetBodyforContextualFeature(iFeature);
}

HRESULT ZOVPrtContextualBuildServices::UpdateContextualFeature(ZOVBaseUnknown* iFeature, ZOVBody* iResult,
                                                               ZOVMfStoreProcReportType, ZOVTopData* iTopData) {
  if (!iFeature) return E_INVALIDARG;
  if (!iResult) return PassResultInOn(iFeature);
  return ZOVPrtGeneralBuildServices::StoreProcReport(iFeature, iResult, MfResultReport, kContextualScope, iTopData);
}

HRESULT ZOVPrtContextualBuildServices::UpdateContextualFeature(ZOVBaseUnknown* iFeature, ZOVBody* iResult,
                                                               const ZOVListValZOVBaseUnknown_var&,
                                                               const ZOVListValZOVUnicodeString&, ZOVTopData* iTopData) {
  // The elements entered the report when the build started it.
  return UpdateContextualFeature(iFeature, iResult, MfResultReport, iTopData);
}

HRESULT ZOVPrtContextualBuildServices::UpdateLightContextualFeature(ZOVBaseUnknown* iFeature) {
  if (!iFeature) return E_INVALIDARG;
  // The unfinished report goes first, whether or not an earlier result exists. Result-in is passed
  // on only when there is no result-out body, so a good previous result is not replaced.
  ZOVPrtGeneralBuildServices::DeleteProcReport(iFeature);
  ZOVIShapeInOutAccess_var inOut(iFeature);
  if (inOut && !inOut->GetBodyOutOnCurrentContext()) return PassResultInOn(iFeature);
  return S_OK;
}

HRESULT ZOVPrtContextualBuildServices::PassResultInOn(ZOVBaseUnknown* iFeature) {
  ZOVIMfProcReport_var report(iFeature);
  if (!report) return E_FAIL;
  // An error thrown here is flushed and turned into E_FAIL, so callers need no handler of their
  // own. If the first call throws, the second is not made.
  try {
    report->ValidateInactiveResult(0);
    report->ValidateInactiveResult(1);
  } catch (ZOVError* e) {
    e->Flush();
    return E_FAIL;
  }
  return S_OK;
}
