/*
 * Reads and writes object-valued attributes by name. Both methods look up the key, check that the
 * feature has the attribute, then check its kind, and only then touch the value. An absent
 * attribute gives S_FALSE, which passes a SUCCEEDED test, so callers who care must compare the
 * status itself.
 */
#include "ZOVPrtDataModelServices.h"

#include "ZOVIDescendants.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVISpecObject.h"

HRESULT ZOVPrtDataModelServices::GetSpecFromAttrAccess(ZOVISpecAttrAccess* iAccess, const char* iName,
                                                       ZOVISpecObject_var& oObject) {
  oObject = NULL_var;
  if (!iAccess || !iName) return E_FAIL;
  ZOVISpecAttrKey_var held;
  held.Attach(iAccess->GetAttrKey(iName));  // the lookup's reference
  ZOVISpecAttrKey* key = held.get();
  if (!key || !iAccess->HasAttribute(key)) return S_FALSE;
  const int kind = iAccess->GetAttrKind(key);
  const bool list = kind == tk_list;
  // For a list it is the element kind that must be an object kind, not the list itself.
  const int element = list ? iAccess->GetListElementKind(key) : kind;
  if (element != tk_specobject && element != tk_component) return E_FAIL;
  if (!iAccess->TestAttributeValue(key) || (list && iAccess->GetListSize(key) == 0)) return S_OK;
  // List positions start at 1; index 0 addresses a single value.
  oObject = iAccess->GetSpecObject(key, list ? 1 : 0);
  return S_OK;
}

HRESULT ZOVPrtDataModelServices::SetSpecFromAttrAccess(const ZOVISpecObject_var& iFeature, const char* iName,
                                                       const ZOVISpecObject_var& iValue, int iAggregate, int iFlag) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access || !iName || !*iName || !iValue) return E_FAIL;
  ZOVISpecAttrKey_var held;
  held.Attach(access->GetAttrKey(iName));  // the lookup's reference
  ZOVISpecAttrKey* key = held.get();
  if (!key || !access->HasAttribute(key)) return S_FALSE;
  const int kind = access->GetAttrKind(key);
  const bool list = kind == tk_list;
  const int element = list ? access->GetListElementKind(key) : kind;
  if (element != tk_specobject && element != tk_component) return E_FAIL;
  if (FAILED(access->SetSpecObject(key, iValue.get(), 0, iFlag))) return E_FAIL;
  // The child link is made only after the write succeeded. A feature that does not answer
  // ZOVIDescendants still gets S_OK.
  if (iAggregate)
    if (ZOVIDescendants_var children = ZOVIDescendants_var(iFeature.get())) children->AddChild(iValue.get());
  return S_OK;
}
