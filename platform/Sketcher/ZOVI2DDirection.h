#ifndef ZOVI2DDirection_h
#define ZOVI2DDirection_h
// A 2D direction of a sketch: a point and a unit direction in sketch coordinates.
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVI2DDirection_OPS(X)                                                                     \
  X(HRESULT, GetDirectionData, (double oPoint[2], double oDirection[2]), (oPoint, oDirection))
#define ZOVI2DDirection_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DDirection_OPS(X)
ZOVDeclareInterface(ZOVI2DDirection, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DDirection_OPS, "")

#endif
