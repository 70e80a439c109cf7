// The part's record of hole defaults.
#include "ZOVPrtHoleDefaults.h"

#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVISpecAttrAccess.h"

// Finds the attribute holder of the part that contains a feature, and writes or reads named texts
// on it.
ZOVISpecObject_var ZOVPrtHoleDefaultsRecord(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  return part ? part->GetAttributeHolder() : ZOVISpecObject_var();
}

HRESULT ZOVPrtSetHoleDefaultText(const ZOVISpecObject_var& iRecord, const char* iName, const ZOVUnicodeString& iText) {
  ZOVISpecAttrAccess_var access(iRecord.get());
  if (!access || !iName) return E_FAIL;
  // The first write under a name creates the text attribute; later writes reuse it.
  if (!iRecord->GetAttribute(iName) && !iRecord->AddAttribute(iName, tk_string, sp_NEUTRAL)) return E_FAIL;
  ZOVISpecAttrKey* key = access->GetAttrKey(iName);
  return key ? access->SetString(key, iText) : E_FAIL;
}

// Reading creates nothing. A missing record, name or value gives an empty text, which the caller
// cannot tell from a stored empty one.
ZOVUnicodeString ZOVPrtGetHoleDefaultText(const ZOVISpecObject_var& iRecord, const char* iName) {
  ZOVISpecAttrAccess_var access(iRecord.get());
  ZOVISpecAttrKey* key = access && iName ? access->GetAttrKey(iName) : nullptr;
  ZOVUnicodeString text;
  if (key && access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetStringValue(key, text);
  return text;
}
