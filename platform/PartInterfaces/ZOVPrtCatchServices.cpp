#include "ZOVPrtCatchServices.h"

#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdate.h"

ZOVMfErrUpdate* ZOVPrtUpdateErrorOf(ZOVError* iCaught) {
  if (!iCaught) return nullptr;
  if (auto* update = dynamic_cast<ZOVMfErrUpdate*>(iCaught)) return update;
  auto* update = new ZOVMfErrUpdate(iCaught->GetNLSMessageId(), iCaught->GetMsgCatalog(), iCaught->GetId());
  update->SetDiagnostic(iCaught->GetNLSMessage());
  iCaught->Flush();
  return update;
}

HRESULT __CatchPrtError_Free_Leak(ZOVBaseUnknown* iFeature, ZOVError* iCaught) {
  ZOVMfErrUpdate* update = ZOVPrtUpdateErrorOf(iCaught);
  if (!update) return E_FAIL;
  ZOVIUpdateError_var target(iFeature);
  if (target) target->SetUpdateError(update);
  ZOVThrow(update);
}

HRESULT DeleteTopoBody(ZOVBaseUnknown*, ZOVMfErrUpdate*, ZOVError*) { return S_OK; }
