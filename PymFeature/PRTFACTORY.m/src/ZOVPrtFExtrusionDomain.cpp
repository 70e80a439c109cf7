// Creation of the extrusion domains of multi-pads and multi-pockets.
#include "ZOVPrtFExtrusionDomain.h"

#include "ZOVIAlias.h"
#include "ZOVIPrtFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

namespace {
ZOVISpecObject_var NamedLimit(const ZOVIPrtFactory_var& iFactory, const ZOVUnicodeString& iParmName,
                              const char* iAlias) {
  ZOVIPrismLimit_var made = iFactory->CreatePrismLimit(0.0, iParmName);
  ZOVISpecObject_var limit(made.get());
  ZOVIAlias_var alias(limit.get());
  if (alias) alias->SetAlias(iAlias);
  return limit;
}
}  // namespace

ZOVISpecObject_var ZOVPrtFExtrusionDomain::CreateExtrusionDomain(const ZOVIContainer_var& iContainer,
                                                                 const ZOVUnicodeString& iTypeName) {
  ZOVISpecObject_var domain = ZOVPrtFBase::Instanciate(iContainer, strExtrusionDomain);
  if (!domain) return domain;
  ZOVIPrtFactory_var factory(iContainer.get());
  ZOVUnicodeString parmName(iTypeName == ZOVUnicodeString(strMultiPad) ? strLength : strDepth);
  ZOVISpecObject_var endLimit = NamedLimit(factory, parmName, strFirstLimit);
  ZOVISpecObject_var startLimit = NamedLimit(factory, parmName, strSecondLimit);
  ZOVISpecObject_var profile = factory->CreateProfile();
  ZOVISpecObject_var result = ZOVPrtFBase::Instanciate(iContainer, MfGeom3D);

  ZOVISpecAttrAccess_var access(domain.get());
  ZOVPrtFRecipe::SetOwned(domain, ZOVKeySetPym::GetKeyExtrusionDomainEndLimit(access), endLimit);
  ZOVPrtFRecipe::SetOwned(domain, ZOVKeySetPym::GetKeyExtrusionDomainStartLimit(access), startLimit);
  ZOVPrtFRecipe::SetOwned(domain, ZOVKeySetPym::GetKeyExtrusionDomainProfile(access), profile);
  if (result) ZOVPrtFRecipe::SetOwned(domain, ZOVKeySetPym::GetKeyExtrusionDomainResult(access), result);
  return domain;
}

ZOVISpecObject_var ZOVPrtFExtrusionDomain::GetStartUp(const ZOVIContainer_var& iContainer) {
  return ZOVPrtFBase::LookUpStartUp(iContainer, strExtrusionDomain);
}
