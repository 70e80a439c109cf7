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
  // The builder gets this object as its owner and reads the components back through the owner's
  // ZOVISolidCombine. The union applies to the finished combine and the solid; the intersection of
  // the two prisms is set inside the builder and does not depend on it.
  ZOVPrtSolidCombineExt() {
    _builder = new ZOVPrtSolidCombine(this);
    _booleanType = ZOVBooleanUnion;
    _typeName = strSolidCombine;
  }

  ZOVISolidCombine_OPS(ZOV_DECLARE_METHOD)

  // --- ZOVIPrtPreview
  int ComputePreview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }

 private:
  // S_OK says only that the attributes could be reached; the object may still be null, which is
  // why the setters test it separately.
  HRESULT Get(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oObject) {
    ZOVISpecAttrAccess_var access(this);
    oObject = GetHeldObject(access, iKey);
    return access ? S_OK : E_FAIL;
  }
  // The profile sub-feature's elements replaced by the element; oAdded tells whether it was added.
  // E_FAIL when the feature's attributes cannot be reached.
  HRESULT SetProfile(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iElement, bool& oAdded) {
    oAdded = false;
    ZOVISpecObject_var held;
    if (FAILED(Get(iKey, held))) return E_FAIL;
    ZOVIPrtProfile_var profile(held.get());
    // A missing profile sub-feature is not reported as a failure: nothing changes and S_OK is
    // returned.
    if (!profile) return S_OK;
    // The old elements go first, so the profile is left with the one new element, or empty when
    // the element is null. The builder refuses an empty profile with "PrtSketchInp1" at the next
    // build.
    profile->RemoveAllElements();
    if (!iElement) return S_OK;
    profile->AddElement(iElement);
    oAdded = true;
    return S_OK;
  }
  // The element goes to the axis sub-feature, which stays the same object; only what it takes its
  // direction from changes. Without a held sub-feature nothing is changed or notified, and S_OK is
  // returned.
  HRESULT SetDirection(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iElement) {
    ZOVISpecObject_var held;
    if (FAILED(Get(iKey, held))) return E_FAIL;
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
  bool added = false;
  return SetProfile(ZOVKeySetPym::GetKeySolidCombineFirstComponentProfile(), iElement, added);
}
HRESULT ZOVPrtSolidCombineExt::SetSecondComponentProfile(const ZOVISpecObject_var& iElement) {
  bool added = false;
  const HRESULT rc = SetProfile(ZOVKeySetPym::GetKeySolidCombineSecondComponentProfile(), iElement, added);
  // Clearing the profile with a null element, or finding no profile to fill, sends no
  // notification.
  if (added) ZOVPrtNotify<ZOVPrtModifyProfileNotification>(this);
  return rc;
}
HRESULT ZOVPrtSolidCombineExt::SetFirstComponentDirection(const ZOVISpecObject_var& iElement) {
  return SetDirection(ZOVKeySetPym::GetKeySolidCombineFirstComponentDirection(), iElement);
}
HRESULT ZOVPrtSolidCombineExt::SetSecondComponentDirection(const ZOVISpecObject_var& iElement) {
  return SetDirection(ZOVKeySetPym::GetKeySolidCombineSecondComponentDirection(), iElement);
}

ZOVImplementClass(ZOVPrtSolidCombineExt, DataExtension, ZOVBaseUnknown, "SolidCombine");
// The builder's ComputeShape queries its owner for this interface and returns at once without it,
// so the feature would compute no shape if this tie were missing.
ZOVImplementTIE(ZOVISolidCombine, ZOVPrtSolidCombineExt);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtSolidCombineExt);
