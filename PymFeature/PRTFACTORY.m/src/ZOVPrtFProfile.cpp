// Creation of profiles.
#include "ZOVPrtFProfile.h"

#include "ZOVPrtFBase.h"
#include "ZOVPrtStartUpNames.h"

// The profile is returned as instantiated, with no element added, so filling it is left to the
// caller.
ZOVISpecObject_var ZOVPrtFProfile::CreateProfile(const ZOVIContainer_var& iContainer) {
  return ZOVPrtFBase::Instanciate(iContainer, strProfile);
}

ZOVISpecObject_var ZOVPrtFProfile::GetStartUp(const ZOVIContainer_var& iContainer) {
  return ZOVPrtFBase::LookUpStartUp(iContainer, strProfile);
}
