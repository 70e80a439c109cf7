#include "ZOVPrtCatchServices.h"

#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfErrUpdateConversion.h"

ZOVMfErrUpdate* ZOVPrtUpdateErrorOf(ZOVError* iCaught) {
  if (!iCaught) return nullptr;
  if (auto* update = dynamic_cast<ZOVMfErrUpdate*>(iCaught)) return update;
  ZOVMfErrUpdate* update = ZOVMfNewUpdateErrorFrom(iCaught);
  iCaught->Flush();
  return update;
}

namespace {
ZOVMfErrUpdate* TopoUpdateError(ZOVBaseUnknown* iTarget, ZOVError* iCaught) {
  if (!iCaught) return nullptr;
  ZOVIUpdateError_var target(iTarget);
  ZOVMfErrUpdate* update = target ? target->GetUpdateError() : nullptr;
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
