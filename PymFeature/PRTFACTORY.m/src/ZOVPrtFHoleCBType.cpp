// Creation of the counterbored hole's type object.
#include "ZOVPrtFHoleSimpleType.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFHoleCBType::CreateHoleType(const ZOVIContainer_var& iContainer) {
  return Make(iContainer, strHoleCBType, {&ZOVPrtFHoleSimpleType::CreateDiameter, &ZOVPrtFHoleSimpleType::CreateDepth});
}
