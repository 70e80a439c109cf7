// Creation of the limit of a pad or pocket.
#include "ZOVPrtFLimit.h"

#include "ZOVIDescendants.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFLimit::GetStartUp(const ZOVIContainer_var& iContainer) {
  return ZOVPrtFBase::LookUpStartUp(iContainer, strLimit);
}

ZOVISpecObject_var ZOVPrtFLimit::CreateLimit(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iTypeName,
                                             double iLength, const ZOVUnicodeString& iParmName) {
  ZOVISpecObject_var limit = ZOVPrtFBase::Instanciate(iContainer, strLimit);
  if (!limit) return limit;
  ZOVIVogParmFactory_var parms(iContainer.get());
  CreateLimitType(iContainer, parms, limit, iTypeName);
  CreateLength(parms, limit, iLength, iParmName);
  return limit;
}

void ZOVPrtFLimit::CreateLength(const ZOVIVogParmFactory_var& iParmFactory, const ZOVISpecObject_var& iLimit,
                                double iLength, const ZOVUnicodeString& iParmName) {
  ZOVIVogParm_var length = iParmFactory->CreateLength(iParmName.IsNull() ? ZOVUnicodeString(strLength) : iParmName, 0.0);
  ZOVISpecAttrAccess_var access(iLimit.get());
  access->SetSpecObject(ZOVKeySetPym::GetKeyLimitLength(), length.get(), 0);
  ZOVIParmAsStored_var(length.get())->ValuateStored(iLength);
  ZOVIDescendants_var(iLimit.get())->AddChild(ZOVISpecObject_var(length.get()));
}
