#include "ZOVMmiImplementServicesAccess.h"

#include "ZOVMecModServices.h"
#include "ZOVSpecObject.h"

namespace {
int gUnavailable = 0;

bool IsTool(ZOVSpecObject* iObject) { return iObject && iObject->IsSubTypeOf("MechanicalSet"); }
}  // namespace

HRESULT ZOVMmiOrderingServices::CheckLinearity(ZOVBaseUnknown* iTool, int iRecursive, int, int) {
  ZOVSpecObject* tool = ZOVSpecObject::NativeOf(iTool);
  if (!IsTool(tool)) return E_FAIL;
  if (ZOVMecModServices::IsAGS(iTool) && !ZOVMecModServices::IsAnOGS(iTool)) return E_FAIL;
  if (iRecursive)
    for (ZOVSpecObject* child : tool->GetChildObjects())
      if (IsTool(child) && FAILED(CheckLinearity(ZOVSpecObject::Dispatch(child).get(), 1, 0, 0))) return E_FAIL;
  return S_OK;
}

HRESULT ZOVMmiSetServices::IsASolidBodyKind(ZOVBaseUnknown* iTool) {
  return iTool && ZOVMecModServices::IsASolidTool(iTool) && !ZOVMecModServices::IsAnHybridTool(iTool) ? S_OK : E_FAIL;
}

HRESULT ZOVMmiSetServices::IsAnHybridBodyKind(ZOVBaseUnknown* iTool) {
  return iTool && ZOVMecModServices::IsAnHybridTool(iTool) ? S_OK : E_FAIL;
}

HRESULT ZOVMmiImplementServicesAccess::CreateMmiOrderingServices(ZOVMmiOrderingServices*& oServices) {
  oServices = gUnavailable ? nullptr : new ZOVMmiOrderingServices;
  return oServices ? S_OK : E_FAIL;
}

HRESULT ZOVMmiImplementServicesAccess::CreateMmiSetServices(ZOVMmiSetServices*& oServices) {
  oServices = gUnavailable ? nullptr : new ZOVMmiSetServices;
  return oServices ? S_OK : E_FAIL;
}

void ZOVMmiImplementServicesAccess::SetTestUnavailable(int iOn) { gUnavailable = iOn; }

// The outermost public tool holding the object below the part (the object itself when it is such a
// tool and nothing holds it); private sets are skipped.
ZOVISpecObject_var ZOVMecModServices::GetHighestPublicTool(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* object = ZOVSpecObject::NativeOf(iObject);
  ZOVSpecObject* highest = nullptr;
  for (ZOVSpecObject* o = object; o && !o->IsSubTypeOf("MechanicalPart"); o = o->GetFatherObject()) {
    ZOVISpecObject_var dispatched = ZOVSpecObject::Dispatch(o);
    if (IsTool(o) && !IsPrivateLudTool(dispatched.get())) highest = o;
  }
  return highest ? ZOVSpecObject::Dispatch(highest) : ZOVISpecObject_var();
}
