// The solid combine's feature object: the components' sub-features of ZOVISolidCombine, the preview,
// and the builder (ZOVPrtSolidCombine) the template build drives.
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtProfile.h"
#include "ZOVISolidCombine.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBuilderPreview.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtModifyDirectionNotification.h"
#include "ZOVPrtModifyProfileNotification.h"
#include "ZOVPrtSolidCombine.h"
#include "ZOVPrtStartUpNames.h"

class ZOVPrtSolidCombineExt : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtSolidCombineExt() {
    _builder = new ZOVPrtSolidCombine(this);
    _booleanType = ZOVBooleanUnion;
    _typeName = strSolidCombine;
  }

  ZOVISolidCombine_OPS(ZOV_DECLARE_METHOD)

  // --- ZOVIPrtPreview
  int ComputePreview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }

 private:
  HRESULT Get(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oObject) {
    ZOVISpecAttrAccess_var access(this);
    oObject = GetHeldObject(access, iKey);
    return access ? S_OK : E_FAIL;
  }
  // The profile sub-feature's elements replaced by the element; true when it was added.
  bool SetProfile(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iElement) {
    ZOVISpecObject_var held;
    Get(iKey, held);
    ZOVIPrtProfile_var profile(held.get());
    if (!profile) return false;
    profile->RemoveAllElements();
    if (!iElement) return false;
    profile->AddElement(iElement);
    return true;
  }
  HRESULT SetDirection(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iElement) {
    ZOVISpecObject_var held;
    Get(iKey, held);
    if (!held) return S_OK;
    if (ZOVIPrtAxis1_var axis = ZOVIPrtAxis1_var(held.get())) axis->SetDirectionElement(iElement);
    ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(this);
    return S_OK;
  }
};

HRESULT ZOVPrtSolidCombineExt::GetFirstComponentProfile(ZOVISpecObject_var& oProfile) {
  return Get(ZOVKeySetPym::GetKeySolidCombineFirstComponentProfile(), oProfile);
}
HRESULT ZOVPrtSolidCombineExt::GetFirstComponentDirection(ZOVISpecObject_var& oDirection) {
  return Get(ZOVKeySetPym::GetKeySolidCombineFirstComponentDirection(), oDirection);
}
HRESULT ZOVPrtSolidCombineExt::GetSecondComponentProfile(ZOVISpecObject_var& oProfile) {
  return Get(ZOVKeySetPym::GetKeySolidCombineSecondComponentProfile(), oProfile);
}
HRESULT ZOVPrtSolidCombineExt::GetSecondComponentDirection(ZOVISpecObject_var& oDirection) {
  return Get(ZOVKeySetPym::GetKeySolidCombineSecondComponentDirection(), oDirection);
}
HRESULT ZOVPrtSolidCombineExt::SetFirstComponentProfile(const ZOVISpecObject_var& iElement) {
  SetProfile(ZOVKeySetPym::GetKeySolidCombineFirstComponentProfile(), iElement);
  return S_OK;
}
HRESULT ZOVPrtSolidCombineExt::SetSecondComponentProfile(const ZOVISpecObject_var& iElement) {
  if (SetProfile(ZOVKeySetPym::GetKeySolidCombineSecondComponentProfile(), iElement))
    ZOVPrtNotify<ZOVPrtModifyProfileNotification>(this);
  return S_OK;
}
HRESULT ZOVPrtSolidCombineExt::SetFirstComponentDirection(const ZOVISpecObject_var& iElement) {
  return SetDirection(ZOVKeySetPym::GetKeySolidCombineFirstComponentDirection(), iElement);
}
HRESULT ZOVPrtSolidCombineExt::SetSecondComponentDirection(const ZOVISpecObject_var& iElement) {
  return SetDirection(ZOVKeySetPym::GetKeySolidCombineSecondComponentDirection(), iElement);
}

ZOVImplementClass(ZOVPrtSolidCombineExt, DataExtension, ZOVBaseUnknown, "SolidCombine");
ZOVImplementTIE(ZOVISolidCombine, ZOVPrtSolidCombineExt);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtSolidCombineExt);
