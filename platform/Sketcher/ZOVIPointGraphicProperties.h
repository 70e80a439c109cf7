#ifndef ZOVIPointGraphicProperties_h
#define ZOVIPointGraphicProperties_h
// The symbol a sketch point is drawn with (a host code, 0 until set); kept with the point.
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVIPointGraphicProperties_OPS(X)                                                         \
  X(HRESULT, GetPointGraphicProperty, (int& oSymbol), (oSymbol))                                  \
  X(HRESULT, SetPointGraphicProperty, (int iSymbol), (iSymbol))
#define ZOVIPointGraphicProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPointGraphicProperties_OPS(X)
ZOVDeclareInterface(ZOVIPointGraphicProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPointGraphicProperties_OPS, "")

#endif
