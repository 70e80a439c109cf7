/*
 * Hands the request to the object's own publisher, and fails before touching the list when it has
 * none.
 */
#include "ZOVVogMigrateServices.h"

#include "ZOVIParmPublisher.h"

HRESULT ZOVVogMigrateServices::GetAllChildrenByIntfName(ZOVBaseUnknown* iObject, const char* iInterfaceName,
                                                        ZOVListValZOVBaseUnknown_var& ioChildren) {
  ZOVIParmPublisher_var publisher(iObject);
  if (!publisher) return E_FAIL;
  return publisher->GetAllChildren(iInterfaceName, ioChildren);
}
