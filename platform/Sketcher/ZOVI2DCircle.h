#ifndef ZOVI2DCircle_h
#define ZOVI2DCircle_h
// A 2D circle or arc of a sketch: a centre point, a radius and, for an arc, the start and end
// angles in degrees from H toward V (the arc runs counter-clockwise from start to end).
#include "ZOVI2DCurve.h"

#define ZOVI2DCircle_OPS(X)                                                                        \
  X(HRESULT, GetCenterPoint, (ZOVI2DPoint_var & oCenter), (oCenter))                               \
  /* Full circle: angles 0 and 360. */                                                            \
  X(HRESULT, GetCircleData, (double oCenter[2], double& oRadius, double& oStartAngle, double& oEndAngle), \
    (oCenter, oRadius, oStartAngle, oEndAngle))                                                    \
  X(int, IsFullCircle, (), ())                                                                     \
  /* E_INVALIDARG for a radius that is not finite. A radius that is too small fails the build. */ \
  X(HRESULT, SetRadius, (double iRadius), (iRadius))                                               \
  /* Arcs only (E_FAIL for a full circle); the end points follow. */                              \
  X(HRESULT, SetAngles, (double iStartAngle, double iEndAngle), (iStartAngle, iEndAngle))
#define ZOVI2DCircle_ALLOPS(X) ZOVI2DCurve_ALLOPS(X) ZOVI2DCircle_OPS(X)
ZOVDeclareInterface(ZOVI2DCircle, ZOVI2DCurve, ZOVI2DCurve_ALLOPS, ZOVI2DCircle_OPS, "")

#endif
