// Creation of pattern sites.
#include "ZOVPrtFSite.h"

#include "ZOVPrtStartUpNames.h"

// The site comes back just as Instanciate made it; no attribute or child is added here.
ZOVISpecObject_var ZOVPrtFSite::CreateSite(const ZOVIContainer_var& iContainer) {
  return Instanciate(iContainer, strSite);
}

ZOVISpecObject_var ZOVPrtFSite::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strSite);
}
