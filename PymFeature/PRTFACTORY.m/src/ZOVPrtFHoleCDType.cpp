// Creation of the counterdrilled hole's type object.
#include "ZOVKeySetPym.h"
#include "ZOVPrtFHoleSimpleType.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFHoleCDType::CreateHoleType(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var type = Make(iContainer, strHoleCounterDrilledType,
                                 {&ZOVPrtFHoleSimpleType::CreateDiameter, &ZOVPrtFHoleSimpleType::CreateDepth,
                                  &ZOVPrtFHoleSimpleType::CreateAngle, &ZOVPrtFHoleSimpleType::CreateCDSDiameter});
  ZOVIContainer_var container = iContainer;
  int mode = 0;
  GetDefaultMode(container, mode);
  WriteMode(type, ZOVKeySetPym::GetKeyHoleCounterDrilledTypemode(), mode);
  return type;
}

void ZOVPrtFHoleCDType::GetDefaultMode(ZOVIContainer_var& iContainer, int& oMode) {
  oMode = ZOVPrtFRecipe::PartDefault(iContainer, strHole_CDMode, 0);
}
