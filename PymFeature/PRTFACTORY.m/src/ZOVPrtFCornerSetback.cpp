#include "ZOVPrtFCornerSetback.h"

#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"

ZOVISpecObject_var& ZOVPrtFCornerSetback::CreateCornerSetback(ZOVISpecObject_var& oSetback, ZOVIContainer_var& iContainer,
                                                              double iValue) {
  LookUpStartUp(iContainer, strCornerSetback);
  oSetback = Instanciate(iContainer, strCornerSetback);
  if (!oSetback) return oSetback;
  ZOVIVogParmFactory_var parms(iContainer.get());
  ZOVIVogParm_var length = parms ? parms->CreateLength(strSetBackValue, 0.0) : ZOVIVogParm_var();
  ZOVISpecAttrAccess_var access(oSetback.get());
  if (access) access->SetSpecObject(ZOVKeySetPym::GetKeyCornerSetbackSetBackValue(), length.get(), 0, 0);
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(length.get())) stored->ValuateStored(iValue);
  if (length) ZOVPrtFRecipe::AddChild(oSetback, ZOVISpecObject_var(length.get()));
  return oSetback;
}

void ZOVPrtFCornerSetback::LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer) {
  oStartUp = LookUpStartUp(iContainer, strCornerSetback);
}
