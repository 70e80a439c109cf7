#ifndef ZOVIPrtExtrusionDomain_h
#define ZOVIPrtExtrusionDomain_h
// An extrusion domain of a multi-pad or multi-pocket: one region of the sketch with its own two
// limits and the feature holding its result. Each getter writes the spec object held by the
// attribute (null when it is unset) and answers S_OK; E_FAIL without attribute access.
#include "ZOVISpecObject.h"

#define ZOVIPrtExtrusionDomain_OPS(X)                                                   \
  X(HRESULT, GetProfile, (ZOVISpecObject_var & oProfile), (oProfile))                   \
  X(HRESULT, GetEndLimit, (ZOVISpecObject_var & oLimit), (oLimit))                      \
  X(HRESULT, GetStartLimit, (ZOVISpecObject_var & oLimit), (oLimit))                    \
  X(HRESULT, GetResult, (ZOVISpecObject_var & oResult), (oResult))
#define ZOVIPrtExtrusionDomain_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtExtrusionDomain_OPS(X)
ZOVDeclareInterface(ZOVIPrtExtrusionDomain, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtExtrusionDomain_OPS, "")

#endif
