/*
 * Reads and writes the alias that Limit and Axis1 objects keep in their MMAlias attribute.
 * SetAlias stores the string as given, whereas GetAlias treats the stored string as a message key
 * and looks it up in the PymNLS catalog.
 */
#include "ZOVEPrtAlias.h"

#include "ZOVISpecObject.h"
#include "ZOVMsgCatalog.h"

namespace {
const char kAliasAttribute[] = "MMAlias";
const char kAliasCatalog[] = "PymNLS";
}  // namespace

ZOVImplementClassExtending(ZOVEPrtAlias, BOAImplementation, ZOVBaseUnknown, "Limit", "Axis1");
ZOVImplementBOA(ZOVIAlias, ZOVEPrtAlias);

ZOVEPrtAlias::ZOVEPrtAlias() = default;
ZOVEPrtAlias::~ZOVEPrtAlias() = default;

ZOVUnicodeString ZOVEPrtAlias::GetAlias() {
  ZOVUnicodeString alias;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return alias;
  ZOVISpecAttrKey* key = access->GetAttrKey(kAliasAttribute);
  // An object without the attribute gets an empty alias; one that has the attribute but no value
  // in it falls through to its display name below.
  if (!key || !access->HasAttribute(key)) return alias;
  ZOVUnicodeString msgKey;
  if (access->TestAttributeValue(key) && SUCCEEDED(access->GetStringValue(key, msgKey, 0)))
    return ZOVMsgCatalog::BuildMessage(kAliasCatalog, msgKey.ConvertToChar(), ZOVListValZOVUnicodeString(),
                                       msgKey.ConvertToChar());
  ZOVISpecObject_var spec(GetImpl());
  if (spec) alias = spec->GetDisplayName();
  return alias;
}

HRESULT ZOVEPrtAlias::SetAlias(const ZOVUnicodeString& iAlias) {
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = access->GetAttrKey(kAliasAttribute);
  if (!key || !access->HasAttribute(key)) return E_FAIL;
  return access->SetString(key, iAlias, 0);
}
