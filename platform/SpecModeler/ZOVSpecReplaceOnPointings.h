#ifndef ZOVSpecReplaceOnPointings_h
#define ZOVSpecReplaceOnPointings_h
// Redirection of the pointings to a spec object: every value of another object's object attribute
// or list that holds iOld comes to hold iNew instead. Aggregated values (components) stay: they
// are the owner's children, not pointings.
#include "ZOVSpecTypes.h"

// The number of values redirected in oCount (when given). E_INVALIDARG for a null or the same
// object; E_FAIL when a value cannot be set (the values redirected before it stay).
ZOV_EXPORT HRESULT ZOVReplaceOnPointings(ZOVISpecObject* iOld, ZOVISpecObject* iNew, int* oCount = nullptr);

#endif
