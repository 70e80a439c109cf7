/*
 * Reads the name a feature was given, and tells by the return code when it has none of its own.
 */
#include "ZOVMfAlias.h"

#include "ZOVMfErrNullPointerAccess.h"
#include "ZOVSpecObject.h"

HRESULT ZOVMfAlias::GetPersistentName(ZOVBaseUnknown* iFeature, ZOVUnicodeString& oName) {
  oName = ZOVUnicodeString();
  ZOVSpecObject* spec = iFeature ? ZOVSpecObject::NativeOf(iFeature) : nullptr;
  if (!spec) (new ZOVMfErrNullPointerAccess("Feature"))->Raise();
  if (spec->GetGivenAlias().empty()) return E_FAIL;
  oName = ZOVUnicodeString(spec->GetGivenAlias().c_str());
  return S_OK;
}
