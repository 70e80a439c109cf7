#ifndef ZOVIFaceFillet_h
#define ZOVIFaceFillet_h
// A face-face fillet: its two supports (face references; either may be empty).
#include "ZOVSpecTypes.h"

#define ZOVIFaceFillet_OPS(X) \
  X(HRESULT, GetSupports, (ZOVISpecObject_var & oFirst, ZOVISpecObject_var & oSecond), (oFirst, oSecond))
#define ZOVIFaceFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIFaceFillet_OPS(X)
ZOVDeclareInterface(ZOVIFaceFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIFaceFillet_OPS, "")

#endif
