/*
 * Allocates an update error, fills its diagnostic in both cases and returns the raw pointer to the
 * caller.
 */
#include "ZOVMfErrUpdateConversion.h"

ZOVMfErrUpdate* ZOVMfNewUpdateErrorFrom(const ZOVError* iCaught, const ZOVUnicodeString* iDiagnostic) {
  auto* update = new ZOVMfErrUpdate(iCaught->GetNLSMessageId(), iCaught->GetMsgCatalog(), iCaught->GetId());
  update->SetDiagnostic(iDiagnostic ? *iDiagnostic : iCaught->GetNLSMessage());
  return update;
}
