/*
 * Instantiates the strFilletRadius feature and looks up its start-up; both steps are left to the
 * base class.
 */
#include "ZOVPrtFFilletRadius.h"

#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFFilletRadius::CreateFilletRadius(const ZOVIContainer_var& iContainer) {
  return Instanciate(iContainer, strFilletRadius);
}

ZOVISpecObject_var ZOVPrtFFilletRadius::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strFilletRadius);
}
