#include "ZOVPrtFSetBack.h"

#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFSetBack::CreateSetBack(const ZOVIContainer_var& iContainer, double iValue) {
  ZOVISpecObject_var setback = Instanciate(iContainer, strSetBack);
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var value = parms && setback ? parms->CreateLength(strSetBackValue, 0.0) : ZOVIVogParm_var();
  if (!value) return setback;
  ZOVPrtFRecipe::SetOwned(setback, ZOVKeySetPym::GetKeySetBackSetBackValue(), ZOVISpecObject_var(value.get()));
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(value.get())) stored->ValuateStored(iValue);
  ZOVISpecAttrAccess_var(setback.get())->SetInteger(ZOVKeySetPym::GetKeySetBackSetBackOrientation(), 1);
  return setback;
}

ZOVISpecObject_var ZOVPrtFSetBack::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strSetBack);
}
