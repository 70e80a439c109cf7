// Creation of the angular limit of a shaft or groove.
#include "ZOVPrtFRevolLimit.h"

#include "ZOVIDescendants.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtStartUpNames.h"

// Limits of all types start from the same strLimit feature; iTypeName is applied afterwards by
// CreateLimitType. The angle parameter is added last.
ZOVISpecObject_var ZOVPrtFRevolLimit::CreateLimit(const ZOVIContainer_var& iContainer,
                                                  const ZOVUnicodeString& iTypeName, double iAngle,
                                                  const ZOVUnicodeString& iParmName) {
  ZOVISpecObject_var limit = ZOVPrtFBase::Instanciate(iContainer, strLimit);
  ZOVIVogParmFactory_var parms(iContainer.get());
  if (parms) CreateLimitType(iContainer, parms, limit, iTypeName);
  CreateAngleParameter(parms, limit, iAngle, iParmName);
  return limit;
}

// Creates the angle at 0, references it from the limit, stores the real value and aggregates it.
// Without a limit or a parameter nothing is attached.
void ZOVPrtFRevolLimit::CreateAngleParameter(const ZOVIVogParmFactory_var& iParmFactory,
                                             const ZOVISpecObject_var& iLimit, double iAngle,
                                             ZOVUnicodeString iParmName) {
  ZOVIVogParm_var angle;
  if (iParmFactory)
    angle = iParmFactory->CreateAngle(iParmName.IsNull() ? ZOVUnicodeString(strLength) : iParmName, 0.0);
  if (!iLimit || !angle) return;
  ZOVISpecAttrAccess_var access(iLimit.get());
  if (access) {
    // The angle sits under the limit's length key, so code reading that key must allow for an
    // angular parameter.
    access->SetSpecObject(ZOVKeySetPym::GetKeyLimitLength(), angle.get(), 0);
    ZOVIParmAsStored_var stored(angle.get());
    if (stored) stored->ValuateStored(iAngle);
  }
  ZOVIDescendants_var children(iLimit.get());
  if (children) children->AddChild(ZOVISpecObject_var(angle.get()));
}
