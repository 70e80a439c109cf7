/*
 * Creates a center curve that refers to one given element, and looks up its start-up. The curve is
 * neither placed nor stamped here; that is left to the caller.
 */
#include "ZOVPrtFCenterCrv.h"

#include "ZOVISpecAttrAccess.h"
#include "ZOVIContainer.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFRecipe.h"

ZOVPrtFCenterCrv::ZOVPrtFCenterCrv() {}
ZOVPrtFCenterCrv::~ZOVPrtFCenterCrv() {}

ZOVISpecObject_var& ZOVPrtFCenterCrv::CreateCenterCurve(ZOVISpecObject_var& oCurve,
                                                        const ZOVBaseUnknown_var& iContainer,
                                                        const ZOVISpecObject_var& iElement) {
  oCurve = nullptr;
  oCurve = ZOVPrtFBase::Instanciate(ZOVIContainer_var(iContainer), strCenterCrv);
  // No instantiation: the empty access throws the null-pointer error to the caller.
  ZOVISpecAttrAccess_var access(oCurve.get());
  // A null iElement is passed on as a null pointer, not filtered.
  access->SetSpecObject(ZOVKeySetPym::GetKeyCenterCurveItem(access), iElement.get(), 0, 0);
  return oCurve;
}

// Looks up only; unlike the creation, it returns null without raising an error when nothing is
// found.
ZOVISpecObject_var& ZOVPrtFCenterCrv::LoadStartUp(ZOVISpecObject_var& oStartUp, const ZOVBaseUnknown_var& iContainer) {
  oStartUp = nullptr;
  oStartUp = ZOVPrtFBase::LookUpStartUp(ZOVIContainer_var(iContainer), strCenterCrv);
  return oStartUp;
}
