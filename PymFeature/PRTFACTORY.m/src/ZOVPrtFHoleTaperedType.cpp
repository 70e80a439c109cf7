// Creation of the tapered hole's type object.
#include "ZOVPrtFHoleSimpleType.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFHoleTaperedType::CreateHoleType(const ZOVIContainer_var& iContainer) {
  return Make(iContainer, strHoleTaperedType, {&ZOVPrtFHoleSimpleType::CreateAngle});
}
