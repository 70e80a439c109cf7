// Creation of the simple limit and of the type parameter every limit holds.
#include "ZOVPrtFSimpleLimit.h"

#include "ZOVIDescendants.h"
#include "ZOVIVogType.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogTypes.h"

// A failed instantiation returns the null handle before any parameter is made. Otherwise the limit
// leaves here with its type parameter already attached.
ZOVISpecObject_var ZOVPrtFSimpleLimit::CreateSimpleLimit(const ZOVIContainer_var& iContainer,
                                                         const ZOVUnicodeString& iTypeName) {
  ZOVISpecObject_var limit = ZOVPrtFBase::Instanciate(iContainer, strSimpleLimit);
  if (!limit) return limit;
  CreateLimitType(iContainer, ZOVIVogParmFactory_var(iContainer.get()), limit, iTypeName);
  return limit;
}

ZOVISpecObject_var ZOVPrtFSimpleLimit::GetStartUp(const ZOVIContainer_var& iContainer) {
  return ZOVPrtFBase::LookUpStartUp(iContainer, strSimpleLimit);
}

// iTypeName serves twice: it finds the start-up that supplies the enumeration, and it names the
// parameter made from that enumeration. The name must therefore be that of a type start-up.
// iParmFactory must be valid.
void ZOVPrtFSimpleLimit::CreateLimitType(const ZOVIContainer_var& iContainer, const ZOVIVogParmFactory_var& iParmFactory,
                                    const ZOVISpecObject_var& iLimit, const ZOVUnicodeString& iTypeName) {
  ZOVISpecObject_var startUp = ZOVPrtFBase::LookUpStartUp(iContainer, iTypeName);
  ZOVIVogType_var type(startUp.get());
  ZOVIEnumere_var enumeration(type.get());
  ZOVIVogParm_var parm = iParmFactory->CreateEnumere(enumeration.get(), iTypeName, 1);
  if (parm) parm->SetAccessLevel(ZOVVogAccessLocked);
  ZOVISpecAttrAccess_var access(iLimit.get());
  // The attribute refers to the parameter and the child link places it under the limit; both are
  // set, as for the other parameters in this factory.
  if (access) access->SetSpecObject(ZOVKeySetPym::GetKeySimpleLimitType(), parm.get(), 0);
  ZOVIDescendants_var children(iLimit.get());
  if (children) children->AddChild(ZOVISpecObject_var(parm.get()));
}
