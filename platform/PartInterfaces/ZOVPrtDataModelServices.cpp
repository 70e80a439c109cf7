#include "ZOVPrtDataModelServices.h"

#include "ZOVISpecAttrKey.h"
#include "ZOVISpecObject.h"

HRESULT ZOVPrtDataModelServices::GetSpecFromAttrAccess(ZOVISpecAttrAccess* iAccess, const char* iName,
                                                       ZOVISpecObject_var& oObject) {
  oObject = NULL_var;
  if (!iAccess || !iName) return E_FAIL;
  ZOVISpecAttrKey* key = iAccess->GetAttrKey(iName);
  if (!key || !iAccess->HasAttribute(key)) return S_FALSE;
  const int kind = iAccess->GetAttrKind(key);
  const bool list = kind == tk_list;
  const int element = list ? iAccess->GetListElementKind(key) : kind;
  if (element != tk_specobject && element != tk_component) return E_FAIL;
  if (!iAccess->TestAttributeValue(key) || (list && iAccess->GetListSize(key) == 0)) return S_OK;
  oObject = iAccess->GetSpecObject(key, list ? 1 : 0);
  return S_OK;
}
