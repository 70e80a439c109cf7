#include "ZOVPrtOwnBuild.h"

#include <memory>
#include <vector>

#include "ZOVIMbiDebugServices.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVTopData.h"
#include "ZOVTopology.h"

int ZOVPrtOwnBuild::Run(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec, std::initializer_list<int> iInactiveSteps,
                        const std::function<void()>& iBody, const std::function<ZOVError*(ZOVError*)>& iOnError) {
  if (!iSpec) return 0;
  const std::vector<int> steps(iInactiveSteps);
  ZOVIUpdateError_var updateError(iSpec.get());
  int code = 0;
  OpenTransaction(iOwner, nullptr, 1);
  ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportBuildStart(iSpec.get()); });
  try {
    if (updateError) updateError->UnsetUpdateError();
    try {
      if (ZOVPrtShapeImpl::IsFeatureDeactivated(iOwner)) {
        ZOVIMfProcReport_var report(iSpec.get());
        try {
          for (int step : steps)
            if (report) report->ValidateInactiveResult(step);
        } catch (ZOVError* e) {
          e->Flush();
        }
        code = 1;
      } else {
        iBody();
      }
    } catch (ZOVError* e) {
      ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportBuildError(iSpec.get(), e); });
      ZOVPrtGeneralBuildServices::DeleteProcReport(iSpec);
      DeleteTopoBody(iSpec, updateError ? updateError->GetUpdateError() : nullptr, e);
      ZOVError* reported = iOnError ? iOnError(e) : e;
      if (reported) code = __CatchPrtError_Free_Leak(iSpec, reported);
    }
  } catch (...) {
    CloseTransaction(iOwner, nullptr, 1, 0);
    ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportBuildEnd(iSpec.get(), -1); });
    throw;
  }
  CloseTransaction(iOwner, nullptr, 1, 0);
  ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportBuildEnd(iSpec.get(), code); });
  return code;
}

int ZOVPrtOwnBuild::RunOnBodyIn(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec,
                                const std::function<ZOVBody*(ZOVBody*, ZOVTopData**)>& iMake,
                                const std::function<ZOVError*(ZOVError*)>& iOnError, NoBody iNoBody) {
  auto body = [&]() {
    ZOVIShapeInOutAccess_var inOut(iSpec.get());
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    if ((!bodyIn || !featureIn) && iNoBody == kStoreEmpty) {
      ZOVTopData* none = nullptr;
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
    ZOVPrtGeneralBuildServices::CreateProcReport(iSpec, objects, keys, 1);
    ZOVTopData* topData = nullptr;
    ZOVBody_var result(iMake(bodyIn, &topData));
    std::unique_ptr<ZOVTopData> owned(topData);
    if (!result && iNoBody == kStoreEmpty) {
      ZOVPrtContextualBuildServices::UpdateContextualFeature(iSpec.get(), nullptr, MfResultReport, nullptr);
      return;
    }
    if (!result) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    ZOVPrtGeneralBuildServices::StoreProcReport(iSpec, result, MfResultReport, 1, owned.get());
  };
  return Run(iOwner, iSpec, {1}, body, iOnError ? iOnError : [](ZOVError* e) { return e; });
}
