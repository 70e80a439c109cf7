#ifndef ZOVITritangentFillet_h
#define ZOVITritangentFillet_h
// A tritangent fillet: its three supports (face references; any may be empty).
#include "ZOVSpecTypes.h"

#define ZOVITritangentFillet_OPS(X)                                                                  \
  X(HRESULT, GetSupports, (ZOVISpecObject_var & oFirst, ZOVISpecObject_var & oSecond, ZOVISpecObject_var & oThird), \
    (oFirst, oSecond, oThird))
#define ZOVITritangentFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVITritangentFillet_OPS(X)
ZOVDeclareInterface(ZOVITritangentFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITritangentFillet_OPS, "")

#endif
