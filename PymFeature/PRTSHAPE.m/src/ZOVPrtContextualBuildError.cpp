/*
 * Turns an error caught in a contextual build into the one that leaves it, and always ends by
 * throwing. Input errors give way to an update error already on the target, topological operator
 * errors are converted to update errors, and others go out as they came.
 */
#include "ZOVPrtContextualBuildError.h"

#include <cstring>

#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVTopOperatorErrors.h"

void ZOVPrtThrowContextualBuildError(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget,
                                     ZOVError* iError) {
  ZOVPrtContextualBuildServices::UpdateLightContextualFeature(iFeature.get());
  ZOVIUpdateError_var target(iTarget.get());
  if (!target) ZOVThrow(iError);
  DeleteTopoBody(iFeature.get(), target->GetUpdateError(), iError);
  if (dynamic_cast<ZOVPrtInputError*>(iError)) {
    if (ZOVMfErrUpdate* carried = target->GetUpdateError())
      if (carried != iError) {
        // The reference is taken before iError is flushed, so carried is held in its own right
        // when thrown.
        carried->AddRef();
        iError->Flush();
        ZOVThrow(carried);
      }
    __CatchPrtError_Free_Leak(iTarget.get(), iError);
    ZOVThrow(iError);
  }
  const bool inError = dynamic_cast<ZOVTopOpInError*>(iError) != nullptr;
  if (inError || dynamic_cast<ZOVTopOpIntError*>(iError)) {
    ZOVMfErrUpdate* update = nullptr;
    // An empty result is reported as PrtInt8 instead of the operator's own diagnosis.
    if (inError && std::strcmp(iError->GetErrorName(), ZOVTopErrors::EmptyResult.diagnosis) == 0) {
      ZOVPrtInternalError* internal = new ZOVPrtInternalError("PrtInt8");
      update = CreateTopoInputError(iTarget.get(), internal);
      internal->Flush();
    } else {
      update = inError ? CreateTopoInputError(iTarget.get(), iError) : CreateTopoInternalError(iTarget.get(), iError);
    }
    // iError is the source of the conversion, so it is flushed only afterwards.
    iError->Flush();
    ZOVThrow(update);
  }
  __CatchPrtError_Free_Leak(iTarget.get(), iError);
  ZOVThrow(iError);
}
