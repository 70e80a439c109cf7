/*
 * Publishes the parameters below a pattern or mirror, minus those held by its internal attributes.
 * Both queries let the base class fill the list and then withdraw the held objects and their
 * children from it, returning the base class's result unchanged.
 */
#include "ZOVPrtPatternParmPublisherAdapter.h"

#include "ZOVICircPatt.h"
#include "ZOVIRectPatt.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIUserPatt.h"
#include "ZOVVogMigrateServices.h"

HRESULT ZOVPrtPatternParmPublisherAdapter::GetDirectChildren(const char* iInterfaceName,
                                                             ZOVListValZOVBaseUnknown_var& ioList) {
  const HRESULT rc = ZOVMfOtherParmPublisherExt::GetDirectChildren(iInterfaceName, ioList);
  Withdraw(iInterfaceName, ioList);
  return rc;
}

HRESULT ZOVPrtPatternParmPublisherAdapter::GetAllChildren(const char* iInterfaceName,
                                                          ZOVListValZOVBaseUnknown_var& ioList) {
  const HRESULT rc = ZOVMfOtherParmPublisherExt::GetAllChildren(iInterfaceName, ioList);
  Withdraw(iInterfaceName, ioList);
  return rc;
}

// A mirror is none of the three pattern kinds tested, so it keeps the children of its "Shape"
// attribute and loses only those of "GenerTool".
void ZOVPrtPatternParmPublisherAdapter::Withdraw(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) {
  RemoveAttributeAndItsChildrenFromList("GenerTool", iInterfaceName, ioList);
  if (ZOVICircPatt_var(GetImpl()) || ZOVIRectPatt_var(GetImpl()) || ZOVIUserPatt_var(GetImpl()))
    RemoveAttributeAndItsChildrenFromList("Shape", iInterfaceName, ioList);
}

void ZOVPrtPatternParmPublisherAdapter::RemoveAttributeAndItsChildrenFromList(const char* iAttributeName,
                                                                              const char* iInterfaceName,
                                                                              ZOVListValZOVBaseUnknown_var& ioList) {
  ZOVISpecAttrAccess_var access(GetImpl());
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(iAttributeName) : nullptr;
  if (!key || !access->HasAttribute(key)) return;
  ZOVISpecObject_var held = access->GetSpecObject(key);
  if (!held) return;
  // The held object itself goes first, since the service is asked only for what lies below it.
  ZOVListValZOVBaseUnknown_var withdrawn;
  withdrawn.Append(ZOVBaseUnknown_var(held.get()));
  ZOVVogMigrateServices::GetAllChildrenByIntfName(held.get(), iInterfaceName, withdrawn);
  // Base objects are compared because one object can be listed through different interfaces. Going
  // backward keeps the remaining ranks valid after a removal, and every occurrence is removed.
  for (const ZOVBaseUnknown_var& gone : withdrawn)
    for (int i = ioList.Size(); gone && i >= 1; --i)
      if (ioList[i] && ioList[i]->GetBaseObject() == gone->GetBaseObject()) ioList.RemovePosition(i);
}
