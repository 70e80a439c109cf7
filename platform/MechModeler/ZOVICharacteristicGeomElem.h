#ifndef ZOVICharacteristicGeomElem_h
#define ZOVICharacteristicGeomElem_h
// A characteristic point and direction of a feature, where the host places and orients the
// feature's handles and copies.
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVICharacteristicGeomElem_OPS(X)                                                  \
  X(HRESULT, GetCharacteristicPoint, (ZOVMathPoint & oPoint), (oPoint))                    \
  X(HRESULT, GetCharacteristicDirection, (ZOVMathDirection & oDirection), (oDirection))
#define ZOVICharacteristicGeomElem_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVICharacteristicGeomElem_OPS(X)
ZOVDeclareInterface(ZOVICharacteristicGeomElem, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVICharacteristicGeomElem_OPS, "")

#endif
