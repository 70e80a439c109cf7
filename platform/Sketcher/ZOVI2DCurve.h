#ifndef ZOVI2DCurve_h
#define ZOVI2DCurve_h
// A 2D curve of a sketch, from its start point to its end point (a full circle has neither).
#include "ZOVI2DPoint.h"

#define ZOVI2DCurve_OPS(X)                                                                         \
  /* The point elements at the curve's ends; E_FAIL for a full circle. */                         \
  X(HRESULT, GetStartPoint, (ZOVI2DPoint_var & oPoint), (oPoint))                                  \
  X(HRESULT, GetEndPoint, (ZOVI2DPoint_var & oPoint), (oPoint))                                    \
  /* Makes a point of the same sketch the curve's start (end) point, so that curves share it.     \
     A line moves its end there; an arc takes the point only when it lies on its circle within   \
     the tolerance (its angle follows), else E_FAIL. The point replaced is removed when no other   \
     curve uses it. iMode is not used (0). E_INVALIDARG for a point of another sketch. */          \
  X(HRESULT, SetStartPoint, (const ZOVI2DPoint_var& iPoint, int iMode), (iPoint, iMode))           \
  X(HRESULT, SetEndPoint, (const ZOVI2DPoint_var& iPoint, int iMode), (iPoint, iMode))             \
  /* Coordinates of the two ends (start = end for a full circle). */                             \
  X(HRESULT, GetEndPoints, (double oStart[2], double oEnd[2]), (oStart, oEnd))                     \
  X(double, GetLength, (), ())
#define ZOVI2DCurve_ALLOPS(X) ZOVI2DWFGeometry_ALLOPS(X) ZOVI2DCurve_OPS(X)
ZOVDeclareInterface(ZOVI2DCurve, ZOVI2DWFGeometry, ZOVI2DWFGeometry_ALLOPS, ZOVI2DCurve_OPS, "")

#endif
