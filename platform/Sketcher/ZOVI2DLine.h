#ifndef ZOVI2DLine_h
#define ZOVI2DLine_h
// A 2D line segment of a sketch.
#include "ZOVI2DCurve.h"

#define ZOVI2DLine_OPS(X)                                                                          \
  /* Start point and unit direction. */                                                           \
  X(HRESULT, GetLineData, (double oOrigin[2], double oDirection[2]), (oOrigin, oDirection))        \
  /* Moves both end points. E_INVALIDARG for a null array or a value that is not finite. */       \
  X(HRESULT, SetLineData, (const double iStart[2], const double iEnd[2]), (iStart, iEnd))
#define ZOVI2DLine_ALLOPS(X) ZOVI2DCurve_ALLOPS(X) ZOVI2DLine_OPS(X)
ZOVDeclareInterface(ZOVI2DLine, ZOVI2DCurve, ZOVI2DCurve_ALLOPS, ZOVI2DLine_OPS, "")

#endif
