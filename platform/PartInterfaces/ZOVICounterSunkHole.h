#ifndef ZOVICounterSunkHole_h
#define ZOVICounterSunkHole_h
// A countersunk hole: the hole's operations, then the countersink's angle (degrees), depth, mode
// (0 depth and angle given, 1 depth and diameter, 2 angle and diameter) and diameter. On a hole of
// another type the operations change nothing and return no data.
#include "ZOVINewHole.h"

#define ZOVICounterSunkHole_OPS(X)                                                \
  X(HRESULT, GetCounterSunkAngle, (ZOVIVogParm_var & oAngle), (oAngle))           \
  X(HRESULT, GetCounterSunkAngle, (double& oAngle), (oAngle))                     \
  X(HRESULT, GetCounterSunkDepth, (ZOVIVogParm_var & oDepth), (oDepth))           \
  X(HRESULT, GetCounterSunkDepth, (double& oDepth), (oDepth))                     \
  X(HRESULT, SetCounterSunkAngle, (double iAngle), (iAngle))                      \
  X(HRESULT, SetCounterSunkDepth, (double iDepth), (iDepth))                      \
  X(HRESULT, GetCounterSunkMode, (int& oMode), (oMode))                           \
  X(HRESULT, SetCounterSunkMode, (const int& iMode), (iMode))                     \
  X(HRESULT, GetCounterSunkDiameter, (double& oDiameter), (oDiameter))            \
  X(HRESULT, GetCounterSunkDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))  \
  X(HRESULT, SetCounterSunkDiameter, (const double& iDiameter), (iDiameter))
#define ZOVICounterSunkHole_ALLOPS(X) ZOVINewHole_ALLOPS(X) ZOVICounterSunkHole_OPS(X)
ZOVDeclareInterface(ZOVICounterSunkHole, ZOVINewHole, ZOVINewHole_ALLOPS, ZOVICounterSunkHole_OPS, "")

#endif
