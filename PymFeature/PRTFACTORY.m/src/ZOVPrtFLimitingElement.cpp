#include "ZOVPrtFLimitingElement.h"

#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFLimitingElement::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strLimitingElement);
}

ZOVISpecObject_var ZOVPrtFLimitingElement::CreateLimitingElement(const ZOVIContainer_var& iContainer) {
  return Instanciate(iContainer, strLimitingElement);
}
