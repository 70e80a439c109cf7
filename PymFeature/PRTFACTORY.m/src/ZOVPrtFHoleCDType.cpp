// Creation of the counterdrilled hole's type object.
#include "ZOVKeySetPym.h"
#include "ZOVPrtFHoleSimpleType.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFHoleCDType::CreateHoleType(const ZOVIContainer_var& iContainer) {
  ZOVIContainer_var container = iContainer;
  int mode = 0;
  GetDefaultMode(container, mode);
  return Make(iContainer, strHoleCDType,
              {&ZOVPrtFHoleSimpleType::CreateDiameter, &ZOVPrtFHoleSimpleType::CreateDepth, &ZOVPrtFHoleSimpleType::CreateAngle,
               &ZOVPrtFHoleSimpleType::CreateCDSDiameter},
              ZOVKeySetPym::GetKeyHoleCounterDrilledTypemode(), mode);
}

void ZOVPrtFHoleCDType::GetDefaultMode(ZOVIContainer_var& iContainer, int& oMode) {
  oMode = ZOVPrtFRecipe::PartDefault(iContainer, strHole_CDMode, 0);
}
