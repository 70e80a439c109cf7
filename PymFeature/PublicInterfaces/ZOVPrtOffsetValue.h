#ifndef ZOVPrtOffsetValue_h
#define ZOVPrtOffsetValue_h
// The offset a setback keeps beside its length: the real attribute "OffsetValue", added by name on
// first write.
#include "ZOVSpecTypes.h"

// Writes the offset; E_FAIL without spec object or when the attribute can be neither found nor added.
HRESULT ZOVPrtSetOffsetValue(const ZOVISpecObject_var& iSetback, double iValue);
// S_OK and the offset when the setback holds one; E_FAIL otherwise, oValue untouched.
HRESULT ZOVPrtGetOffsetValue(const ZOVISpecObject_var& iSetback, double& oValue);

#endif
