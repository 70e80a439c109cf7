/*
 * Creates a setback feature that owns one length parameter and carries an orientation set to 1,
 * without opening an insertion or placing the feature.
 */
#include "ZOVPrtFSetBack.h"

#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFSetBack::CreateSetBack(const ZOVIContainer_var& iContainer, double iValue) {
  ZOVISpecObject_var setback = Instanciate(iContainer, strSetBack);
  ZOVIVogParmFactory_var parms(iContainer.get());
  if (!setback) return setback;
  ZOVIVogParm_var value = parms ? parms->CreateLength(strSetBackValue, 0.0) : ZOVIVogParm_var();
  if (value) {
    ZOVPrtFRecipe::SetOwned(setback, ZOVKeySetPym::GetKeySetBackSetBackValue(), ZOVISpecObject_var(value.get()));
    // The length is created at 0 and gets the caller's value only after the feature owns it. No
    // scale is applied, so iValue is stored as passed.
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(value.get())) stored->ValuateStored(iValue);
  }
  // The orientation is written with or without a value parameter.
  if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(setback.get()))
    access->SetInteger(ZOVKeySetPym::GetKeySetBackSetBackOrientation(), 1);
  return setback;
}

ZOVISpecObject_var ZOVPrtFSetBack::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strSetBack);
}
