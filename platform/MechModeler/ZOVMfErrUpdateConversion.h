#ifndef ZOVMfErrUpdateConversion_h
#define ZOVMfErrUpdateConversion_h
// The one conversion of a caught error into the update error that stands for it (the update
// engine's, the part library's catch services' and build runs').
#include "ZOVMfErrUpdate.h"

// A new update error with the caught error's key, catalog and identifier; its diagnostic the given
// one, else the caught error's message. The caught error is left as it is.
ZOV_EXPORT ZOVMfErrUpdate* ZOVMfNewUpdateErrorFrom(const ZOVError* iCaught, const ZOVUnicodeString* iDiagnostic = nullptr);

#endif
