/*
 * Adds a kind of problem to the update error and reads it back from a plain error pointer.
 */
#include "ZOVMfErrUpdatePolyhedral.h"

ZOVMfErrUpdatePolyhedral::ZOVMfErrUpdatePolyhedral(const char* iTypeError, const char* iMsgId, const char* iCatalog,
                                                   long iId)
    : ZOVMfErrUpdate(iMsgId, iCatalog, iId), _type(iTypeError) {}

ZOVMfErrUpdatePolyhedral::~ZOVMfErrUpdatePolyhedral() = default;

ZOVUnicodeString ZOVMfErrUpdatePolyhedral::GetPolyhdralTypeError(const ZOVError* iError) {
  // The cast gives null for a null pointer as well as for another error class, so one test covers
  // both.
  const auto* polyhedral = dynamic_cast<const ZOVMfErrUpdatePolyhedral*>(iError);
  return polyhedral ? polyhedral->_type : ZOVUnicodeString();
}
