// Creation of the countersunk hole's type object.
#include "ZOVKeySetPym.h"
#include "ZOVPrtFHoleSimpleType.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFHoleCSType::CreateHoleType(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var type = Make(iContainer, strHoleCounterSunkType,
                                 {&ZOVPrtFHoleSimpleType::CreateAngle, &ZOVPrtFHoleSimpleType::CreateDepth,
                                  &ZOVPrtFHoleSimpleType::CreateDiameter});
  ZOVIContainer_var container = iContainer;
  int mode = 0;
  GetDefaultMode(container, mode);
  WriteMode(type, ZOVKeySetPym::GetKeyHoleCounterSunkTypeMode(), mode);
  return type;
}

void ZOVPrtFHoleCSType::GetDefaultMode(ZOVIContainer_var& iContainer, int& oMode) {
  oMode = ZOVPrtFRecipe::PartDefault(iContainer, strHole_CSMode, 0);
}
