/*
 * Turns an error caught during a build into an update error and records it on the feature through
 * ZOVIUpdateError. ZOVPrtUpdateErrorOf does the conversion and uses up the caller's reference;
 * __CatchPrtError_Free_Leak throws the outcome, while the two CreateTopo functions return it.
 * BuildTopoBody adds locations to the update error the feature already carries, so that error must
 * be set before it is called.
 */
#include "ZOVPrtCatchServices.h"

#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfErrUpdateConversion.h"
#include "ZOVTopOperatorErrors.h"

ZOVMfErrUpdate* ZOVPrtUpdateErrorOf(ZOVError* iCaught) {
  if (!iCaught) return nullptr;
  if (auto* update = dynamic_cast<ZOVMfErrUpdate*>(iCaught)) return update;
  // The new error is built before the Flush, while the caught one can still be read.
  ZOVMfErrUpdate* update = ZOVMfNewUpdateErrorFrom(iCaught);
  iCaught->Flush();
  return update;
}

namespace {
ZOVMfErrUpdate* TopoUpdateError(ZOVBaseUnknown* iTarget, ZOVError* iCaught) {
  if (!iCaught) return nullptr;
  ZOVIUpdateError_var target(iTarget);
  ZOVMfErrUpdate* update = target ? target->GetUpdateError() : nullptr;
  // An update error already on the target wins and the caught one is not recorded. The AddRef
  // gives the caller a reference apart from the target's.
  if (update) {
    update->AddRef();
    return update;
  }
  // The caller keeps its reference to the caught error.
  iCaught->AddRef();
  update = ZOVPrtUpdateErrorOf(iCaught);
  if (target) target->SetUpdateError(update);
  return update;
}
}  // namespace

ZOVMfErrUpdate* CreateTopoInputError(ZOVBaseUnknown* iTarget, ZOVError* iCaught) { return TopoUpdateError(iTarget, iCaught); }
ZOVMfErrUpdate* CreateTopoInternalError(ZOVBaseUnknown* iTarget, ZOVError* iCaught) {
  return TopoUpdateError(iTarget, iCaught);
}

HRESULT __CatchPrtError_Free_Leak(ZOVBaseUnknown* iFeature, ZOVError* iCaught) {
  ZOVMfErrUpdate* update = ZOVPrtUpdateErrorOf(iCaught);
  if (!update) return E_FAIL;
  ZOVIUpdateError_var target(iFeature);
  if (target) target->SetUpdateError(update);
  ZOVThrow(update);
}

HRESULT DeleteTopoBody(ZOVBaseUnknown*, ZOVMfErrUpdate*, ZOVError*) { return S_OK; }

HRESULT BuildTopoBody(ZOVBaseUnknown* iFeature, ZOVError* iCaught) {
  auto* operatorError = dynamic_cast<ZOVOperatorError*>(iCaught);
  ZOVIUpdateError_var target(iFeature);
  ZOVMfErrUpdate* update = target ? target->GetUpdateError() : nullptr;
  if (!operatorError || !update) return E_FAIL;
  // Success is judged by growth: a count of 2 that is still 2 after the loop gives E_FAIL, 3 gives
  // S_OK.
  const int before = update->GetFaultLocationCount();
  for (ZOVRoxDiagnosis* diagnosis : *operatorError->GetDiagnosisList()) {
    ZOVListPtrZOVBody bodies;
    ZOVListPtrZOVCell cells;
    diagnosis->GetLocation(bodies);
    diagnosis->GetLocation(cells);
    for (ZOVBody* b : bodies) update->AddFaultLocation(b);
    for (ZOVCell* c : cells) update->AddFaultLocation(c);
  }
  return update->GetFaultLocationCount() > before ? S_OK : E_FAIL;
}
