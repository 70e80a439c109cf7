#include "ZOVPrtFLimitingElement.h"

#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFLimitingElement::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strLimitingElement);
}
