// The build of a feature object that makes its result itself from the body before it.
#include "ZOVPrtContextualBuild.h"

#include <vector>

#include "ZOVIMbiDebugServices.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVTopology.h"

namespace {

void UnsetUpdateError(const ZOVISpecObject_var& iFeature) {
  ZOVIUpdateError_var updateError(iFeature.get());
  if (updateError) updateError->UnsetUpdateError();
}

}  // namespace

ZOVPrtContextualBuild::ZOVPrtContextualBuild(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iTarget)
    : _owner(iOwner), _run(iOwner, 0), _target(iTarget) {
  // Without an explicit target, errors are reported on the feature being built.
  if (!_target) _target = _run.GetSpec();
  const ZOVIPrtManageFeatBuild_var& manager = _run.GetManager();
  // A regular build stores its result in the feature's procedural report. The other kind, with a
  // manager that refuses trim support, just hands its body to that manager.
  _regular = !manager || manager->IsTrimSupportApplicable();
  _run.SetErrorTarget(_target, _regular);
}

ZOVPrtContextualBuild::~ZOVPrtContextualBuild() { delete _topData; }

// Makes the build regular whatever the manager said, so the error target is registered again with
// reporting on. The inactive steps are used when the feature is deactivated.
void ZOVPrtContextualBuild::OwnReport(std::initializer_list<int> iInactiveSteps,
                                      const std::function<ZOVError*(ZOVError*)>& iOnError) {
  _ownReport = true;
  _inactiveSteps.assign(iInactiveSteps);
  _onError = iOnError;
  _regular = true;
  _run.SetErrorTarget(_target, true);
}

void ZOVPrtContextualBuild::Close(int iFailure) {
  if (!_open) return;
  // Cleared before the transaction is closed, so each opening is closed once: after Close(1) in
  // Fail, the Close(0) calls in Run do nothing.
  _open = false;
  CloseTransaction(_owner, nullptr, 1, iFailure);
}

// Cleans up after a failed step, before the error is translated or rethrown. The caught error is
// not flushed here, since Run still needs it.
void ZOVPrtContextualBuild::Fail(ZOVError* iCaught) {
  const ZOVISpecObject_var& spec = GetSpec();
  if (_frame.closeOnError) Close(1);
  if (_frame.release) _frame.release();
  Drop();
  if (_frame.printHistory) iCaught->PrintHistory();
  if (_regular) {
    ZOVIUpdateError_var target(_target.get());
    DeleteTopoBody(spec.get(), target ? target->GetUpdateError() : nullptr, iCaught);
  }
  if (_frame.debugReports) ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportBuildError(spec.get(), iCaught); });
}

int ZOVPrtContextualBuild::Run(const std::function<void()>& iSteps, const ErrorRule& iRule) {
  const ZOVISpecObject_var spec = GetSpec();
  // Without a spec object nothing is opened and 0 is returned, the same code as for a normal
  // build.
  if (!spec) return 0;
  if (_frame.debugReports) ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportBuildStart(spec.get()); });
  int code = 0;
  try {
    OpenTransaction(_owner, nullptr, 1);
    _open = true;
    UnsetUpdateError(spec);
    if (_target.get() != spec.get()) UnsetUpdateError(_target);
    // A deactivated feature skips its steps and keeps the incoming result instead.
    if (ZOVPrtShapeImpl::IsFeatureDeactivated(_owner)) {
      code = KeepResultIn();
    } else {
      _run.Run(
          [&] {
            try {
              // A build with its own report skips Start, so the run does not clear the feature's
              // warning in that case.
              if (_regular && !_ownReport) _run.Start();
              iSteps();
            } catch (ZOVError* e) {
              Fail(e);
              // The handler chooses the outcome: null drops the error and Run returns 0 as after a
              // success, another error is thrown in its place, and the same one is rethrown.
              ZOVError* reported = _onError ? _onError(e) : e;
              if (!reported) return;
              if (reported != e) ZOVThrow(reported);
              throw;
            }
          },
          iRule);
    }
  } catch (...) {
    // Still closes the transaction if Fail left it open because closeOnError was off, or if the
    // error came from outside the steps.
    Close(0);
    if (_frame.debugReports && _frame.endAfterError)
      ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportBuildEnd(spec.get(), -1); });
    throw;
  }
  Close(0);
  if (_frame.debugReports) ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportBuildEnd(spec.get(), code); });
  return code;
}

// Returns 1 for a build with its own report and 0 otherwise. With inactive steps {1}, step 1 is
// validated as inactive and the code is 1. Errors are flushed, so they do not fail the build of a
// deactivated feature.
int ZOVPrtContextualBuild::KeepResultIn() {
  ZOVIMfProcReport_var report(GetSpec().get());
  try {
    if (!_ownReport) ZOVPrtContextualBuildServices::PassResultInOn(GetSpec());
    for (int step : _inactiveSteps)
      if (report) report->ValidateInactiveResult(step);
  } catch (ZOVError* e) {
    e->Flush();
  }
  return _ownReport ? 1 : 0;
}

void ZOVPrtContextualBuild::Drop() {
  delete _topData;
  _topData = nullptr;
  if (!_regular) {
    if (_run.GetManager()) _run.GetManager()->SetResult(nullptr);
    return;
  }
  // The whole report is deleted only if the build owns it and the context was not cleaned yet.
  // After cleaning, or without an own report, the feature gets the light update instead.
  if (_ownReport && !_cleaned && _frame.deleteScope)
    ZOVPrtGeneralBuildServices::DeleteScopeAndProcReport(GetSpec(), 1);
  else if (_ownReport && !_cleaned)
    ZOVPrtGeneralBuildServices::DeleteProcReport(GetSpec());
  else
    ZOVPrtContextualBuildServices::UpdateLightContextualFeature(GetSpec().get());
}

// Fetched at the first request and then held by the run, so later requests get the same
// configuration.
ZOVSoftwareConfiguration* ZOVPrtContextualBuild::GetConfiguration() {
  if (!_run.GetConfiguration()) _run.AdoptConfiguration(ZOVMfAlgoConfigServices::GetConfiguration(GetSpec()));
  return _run.GetConfiguration();
}

// Returns the member itself by reference, so whatever a caller writes into it is what the
// destructor will delete.
ZOVTopData*& ZOVPrtContextualBuild::TopData() {
  if (!_topData) _topData = new ZOVTopData(GetConfiguration(), nullptr);
  return _topData;
}

void ZOVPrtContextualBuild::AdoptTopData(ZOVTopData* iTopData) {
  // Adopting the pointer already held would otherwise delete it and keep a dangling one.
  if (iTopData == _topData) return;
  delete _topData;
  _topData = iTopData;
}

ZOVBody* ZOVPrtContextualBuild::CleanContext(const ZOVListValZOVBaseUnknown_var& iElements,
                                             const ZOVListValZOVUnicodeString& iNames) {
  ZOVTopData* topData = TopData();
  if (!_regular) return ZOVPrtContextualBuildServices::GetBodyforContextualFeature(GetSpec().get());
  // Set before the call, so that if the cleaning throws, Drop already takes the light update
  // instead of deleting the report.
  _cleaned = true;
  return ZOVPrtContextualBuildServices::CleanContextualFeature(GetSpec().get(), iElements, iNames, topData);
}

// Null means no feature, no body among its values, or an error while reading them; the error is
// flushed, so callers see just the null.
ZOVBody* ZOVPrtContextualBuild::FirstBodyOf(const ZOVISpecObject_var& iFeature) {
  ZOVBody* body = nullptr;
  if (!iFeature) return body;
  try {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iFeature->GetImplementationValue("ZOVBody"));
    for (int i = 1; bodies && !body && i <= bodies->Size(); ++i) body = dynamic_cast<ZOVBody*>((*bodies)[i].get());
  } catch (ZOVError* e) {
    e->Flush();
  }
  return body;
}

ZOVBody* ZOVPrtContextualBuild::TakeBodyOf(const ZOVISpecObject_var& iSupport) {
  ZOVTopData* topData = TopData();
  ZOVBody* body = FirstBodyOf(iSupport);
  if (!_regular) return body;
  // A regular build needs a support body. The other kind has already returned above, possibly with
  // null.
  if (!body) ZOVThrow(new ZOVPrtInputError("PrtInp10"));
  ZOVListValZOVBaseUnknown_var inputs;
  ZOVListValZOVUnicodeString names;
  inputs.Append(ZOVBaseUnknown_var(iSupport.get()));
  names.Append(MfKeyNone);
  _cleaned = true;
  // The support is the single input recorded in the new report, under the key MfKeyNone.
  ZOVPrtGeneralBuildServices::CreateProcReport(GetSpec().get(), inputs, names, 0, 0, topData);
  return body;
}

// The store type matters to the regular build alone; the manager receives the bare body.
void ZOVPrtContextualBuild::Store(ZOVBody* iResult, int iStoreType) {
  if (_regular)
    ZOVPrtContextualBuildServices::UpdateContextualFeature(GetSpec().get(), iResult,
                                                           (ZOVMfStoreProcReportType)iStoreType, _topData);
  else if (_run.GetManager())
    _run.GetManager()->SetResult(iResult);
}

void ZOVPrtContextualBuild::Store(ZOVBody* iResult, const ZOVListValZOVBaseUnknown_var& iElements,
                                  const ZOVListValZOVUnicodeString& iNames) {
  if (_regular)
    ZOVPrtContextualBuildServices::UpdateContextualFeature(GetSpec().get(), iResult, iElements, iNames, _topData);
  else if (_run.GetManager())
    _run.GetManager()->SetResult(iResult);
}

// ---------------------------------------------------------------------------------------------
// Feature objects that store their own procedural report

int ZOVPrtContextualBuild::Run(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec,
                               std::initializer_list<int> iInactiveSteps, const std::function<void()>& iBody,
                               const std::function<ZOVError*(ZOVError*)>& iOnError) {
  return Run(iOwner, iSpec, iInactiveSteps, iBody, iOnError, Frame());
}

int ZOVPrtContextualBuild::Run(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec,
                               std::initializer_list<int> iInactiveSteps, const std::function<void()>& iBody,
                               const std::function<ZOVError*(ZOVError*)>& iOnError, const Frame& iFrame) {
  // Checked before the build object exists, because a null target would be replaced there by the
  // owner's own spec object.
  if (!iSpec) return 0;
  ZOVPrtContextualBuild build(iOwner, iSpec);
  build.OwnReport(iInactiveSteps, iOnError);
  build.SetFrame(iFrame);
  return build.Run(iBody);
}

// Runs iMake on the incoming body and stores what it returns. iMake may fill in the ZOVTopData
// slot, and whatever it leaves there is deleted here. kStoreEmpty turns a missing body, incoming
// or resulting, into an empty result instead of the PrtInt4 error.
int ZOVPrtContextualBuild::RunOnBodyIn(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec,
                                       const std::function<ZOVBody*(ZOVBody*, ZOVTopData**)>& iMake,
                                       const std::function<ZOVError*(ZOVError*)>& iOnError, NoBody iNoBody) {
  auto body = [&]() {
    ZOVIShapeInOutAccess_var inOut(iSpec.get());
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    if ((!bodyIn || !featureIn) && iNoBody == kStoreEmpty) {
      ZOVTopData* none = nullptr;
      // iMake is still called, with a null body, but what it returns is not stored.
      ZOVBody_var result(iMake(nullptr, &none));
      delete none;
      ZOVPrtContextualBuildServices::UpdateContextualFeature(iSpec.get(), nullptr, MfResultReport, nullptr);
      return;
    }
    if (!bodyIn || !featureIn) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(featureIn.get()));
    keys.Append(MfKeyNone);
    // The report is created with the incoming feature as its input before iMake runs;
    // StoreProcReport completes it once there is a result.
    ZOVPrtGeneralBuildServices::CreateProcReport(iSpec, objects, keys, 1);
    ZOVTopData* topData = nullptr;
    ZOVBody_var result(iMake(bodyIn, &topData));
    // Owned from here on, so the early return and the throw below both delete it.
    std::unique_ptr<ZOVTopData> owned(topData);
    if (!result && iNoBody == kStoreEmpty) {
      ZOVPrtContextualBuildServices::UpdateContextualFeature(iSpec.get(), nullptr, MfResultReport, nullptr);
      return;
    }
    if (!result) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    ZOVPrtGeneralBuildServices::StoreProcReport(iSpec, result, MfResultReport, 1, owned.get());
  };
  // Step 1 is the one validated when the feature is deactivated. With no handler given, the
  // default returns the error itself, which makes Run rethrow it.
  return Run(iOwner, iSpec, {1}, body, iOnError ? iOnError : [](ZOVError* e) { return e; });
}
