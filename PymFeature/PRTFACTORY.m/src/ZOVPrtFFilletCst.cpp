/*
 * Creates the strFilletCst constraint and gives it a locked radius parameter of 0.0, and offers
 * the lookup of its start-up.
 */
#include "ZOVPrtFFilletCst.h"

#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogTypes.h"

ZOVISpecObject_var ZOVPrtFFilletCst::CreateFilletCst(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var constraint = Instanciate(iContainer, strFilletCst);
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var radius = parms && constraint ? parms->CreateLength(strCstRadius, 0.0) : ZOVIVogParm_var();
  // This also covers a failed instantiation, when constraint is null and null is returned. Without
  // a parameter factory the constraint comes back without a radius.
  if (!radius) return constraint;
  radius->SetAccessLevel(ZOVVogAccessLocked);
  ZOVPrtFRecipe::SetOwned(constraint, ZOVKeySetPym::GetKeyFilletCstCstRadius(), ZOVISpecObject_var(radius.get()));
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(radius.get())) stored->ValuateStored(0.0);
  return constraint;
}

ZOVISpecObject_var ZOVPrtFFilletCst::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strFilletCst);
}
