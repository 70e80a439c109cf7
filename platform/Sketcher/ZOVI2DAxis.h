#ifndef ZOVI2DAxis_h
#define ZOVI2DAxis_h
// The 2D axis element of a sketch: its absolute axis as an element (see ZOVISketch::Get2DAxis).
#include "ZOVI2DWFGeometry.h"
#include "ZOVMathAxis.h"

#define ZOVI2DAxis_OPS(X)                                                                          \
  X(HRESULT, GetAxisData, (ZOVMathPoint & oOrigin, ZOVMathDirection & oH, ZOVMathDirection & oV),  \
    (oOrigin, oH, oV))
#define ZOVI2DAxis_ALLOPS(X) ZOVI2DWFGeometry_ALLOPS(X) ZOVI2DAxis_OPS(X)
ZOVDeclareInterface(ZOVI2DAxis, ZOVI2DWFGeometry, ZOVI2DWFGeometry_ALLOPS, ZOVI2DAxis_OPS, "")

#endif
