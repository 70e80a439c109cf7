#include "ZOVPrtFChamferRibbon.h"

#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var& ZOVPrtFChamferRibbon::CreateChamferRibbon(ZOVISpecObject_var& oRibbon, ZOVIContainer_var iContainer) {
  LookUpStartUp(iContainer, strChamferRibbon);
  oRibbon = Instanciate(iContainer, strChamferRibbon);
  return oRibbon;
}

void ZOVPrtFChamferRibbon::LoadStartUp(ZOVIContainer_var iContainer) { LookUpStartUp(iContainer, strChamferRibbon); }
