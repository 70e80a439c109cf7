#include "ZOVPrtDataModelServices.h"

#include "ZOVISpecObject.h"

HRESULT ZOVPrtDataModelServices::GetSpecFromAttrAccess(ZOVISpecAttrAccess* iAccess, const char* iName,
                                                      ZOVISpecObject_var& oSpec) {
  oSpec = ZOVISpecObject_var();
  if (!iAccess || !iName) return E_INVALIDARG;
  ZOVISpecAttrKey* key = iAccess->GetAttrKey(iName);
  if (!key || !iAccess->HasAttribute(key) || !iAccess->TestAttributeValue(key)) return S_FALSE;
  const int kind = iAccess->GetAttrKind(key);
  if (kind != tk_specobject && kind != tk_component) return E_FAIL;
  oSpec = ZOVISpecObject_var(iAccess->GetObject(key, 0).get());
  return oSpec ? S_OK : E_FAIL;
}
