// Creation of the countersunk hole's type object.
#include "ZOVKeySetPym.h"
#include "ZOVPrtFHoleSimpleType.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFHoleCSType::CreateHoleType(const ZOVIContainer_var& iContainer) {
  ZOVIContainer_var container = iContainer;
  int mode = 0;
  GetDefaultMode(container, mode);
  return Make(iContainer, strHoleCSType,
              {&ZOVPrtFHoleSimpleType::CreateAngle, &ZOVPrtFHoleSimpleType::CreateDepth, &ZOVPrtFHoleSimpleType::CreateDiameter},
              ZOVKeySetPym::GetKeyHoleCounterSunkTypeMode(), mode);
}

void ZOVPrtFHoleCSType::GetDefaultMode(ZOVIContainer_var& iContainer, int& oMode) {
  oMode = ZOVPrtFRecipe::PartDefault(iContainer, strHole_CSMode, 0);
}
