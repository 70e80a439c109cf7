#ifndef ZOVICounterDrilledHole_h
#define ZOVICounterDrilledHole_h
// A counterdrilled hole: the hole's operations, then the counterdrill's diameter, cone angle
// (degrees) and depth. The getters leave their output untouched when there is nothing to read.
#include "ZOVINewHole.h"

#define ZOVICounterDrilledHole_OPS(X)                                               \
  X(HRESULT, GetCounterDrilledDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter)) \
  X(HRESULT, GetCounterDrilledDiameter, (double& oDiameter), (oDiameter))           \
  X(HRESULT, GetCounterDrilledAngle, (ZOVIVogParm_var & oAngle), (oAngle))          \
  X(HRESULT, GetCounterDrilledAngle, (double& oAngle), (oAngle))                    \
  X(HRESULT, GetCounterDrilledDepth, (ZOVIVogParm_var & oDepth), (oDepth))          \
  X(HRESULT, GetCounterDrilledDepth, (double& oDepth), (oDepth))                    \
  X(HRESULT, SetCounterDrilledDiameter, (double iDiameter), (iDiameter))            \
  X(HRESULT, SetCounterDrilledAngle, (double iAngle), (iAngle))                     \
  X(HRESULT, SetCounterDrilledDepth, (double iDepth), (iDepth))                     \
  X(HRESULT, ActivateDiameterCheck, (int iOn), (iOn))
#define ZOVICounterDrilledHole_ALLOPS(X) ZOVINewHole_ALLOPS(X) ZOVICounterDrilledHole_OPS(X)
ZOVDeclareInterface(ZOVICounterDrilledHole, ZOVINewHole, ZOVINewHole_ALLOPS, ZOVICounterDrilledHole_OPS, "")

#endif
