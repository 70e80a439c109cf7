#ifndef ZOVI2DPoint_h
#define ZOVI2DPoint_h
// A 2D point of a sketch. Moving a point moves the ends of the lines that share it; moving the
// centre of circles moves them whole.
#include "ZOVI2DWFGeometry.h"

#define ZOVI2DPoint_OPS(X)                                                                         \
  X(HRESULT, GetPointData, (double oPoint[2]), (oPoint))                                           \
  /* E_INVALIDARG for a null array or a value that is not finite; E_FAIL for a projection (it    \
     follows its 3D element) and for an arc's end point off the arc's circle. */                  \
  X(HRESULT, SetPointData, (const double iPoint[2]), (iPoint))
#define ZOVI2DPoint_ALLOPS(X) ZOVI2DWFGeometry_ALLOPS(X) ZOVI2DPoint_OPS(X)
ZOVDeclareInterface(ZOVI2DPoint, ZOVI2DWFGeometry, ZOVI2DWFGeometry_ALLOPS, ZOVI2DPoint_OPS, "")

#endif
