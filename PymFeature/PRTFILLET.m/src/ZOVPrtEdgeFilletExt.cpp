// The edge fillet's data extension: its parameter level, chordal and conic modes, and the failure
// reason of its last build (kept with the extension object, not with the part).
#include "ZOVClassMacros.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"

class ZOVPrtEdgeFilletExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  int GetLevel() { return ZOVMfAlgoConfigServices::GetLevel(GetImpl(), ModifFillet1); }
  int IsChordalMode() { return Integer(ZOVKeySetPym::GetKeyEdgeFilletChordalMode()) == 1 ? 1 : 0; }
  HRESULT GetSupportCell(const ZOVISpecObject_var&, ZOVCell*& oCell, ZOVTopData*) {
    oCell = nullptr;
    return E_FAIL;
  }
  HRESULT SetFailureReason(int* iReason) {
    if (!iReason) return E_INVALIDARG;
    _failureReason = *iReason;
    return S_OK;
  }
  HRESULT GetFailureReason(int* oReason) {
    if (!oReason) return E_INVALIDARG;
    *oReason = _failureReason;
    return S_OK;
  }
  HRESULT GetConicMode(int& oMode) {
    oMode = Integer(ZOVKeySetPym::GetKeyEdgeFilletConicMode());
    return S_OK;
  }

 private:
  int Integer(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access(GetImpl());
    int value = 0;
    if (access && access->HasAttribute(iKey)) access->GetIntegerValue(iKey, value);
    return value;
  }
  int _failureReason = 0;
};

ZOVImplementClass(ZOVPrtEdgeFilletExt, DataExtension, ZOVBaseUnknown, "EdgeFillet");
ZOVImplementTIE(ZOVIPrtEdgeFillet, ZOVPrtEdgeFilletExt);
