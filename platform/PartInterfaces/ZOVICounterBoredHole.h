#ifndef ZOVICounterBoredHole_h
#define ZOVICounterBoredHole_h
// A counterbored hole: the hole's operations, then the counterbore's diameter and depth. On a hole
// of another type the operations change nothing and return no data.
#include "ZOVINewHole.h"

#define ZOVICounterBoredHole_OPS(X)                                             \
  X(HRESULT, GetCounterBoredDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter)) \
  X(HRESULT, GetCounterBoredDiameter, (double& oDiameter), (oDiameter))         \
  X(HRESULT, GetCounterBoredDepth, (ZOVIVogParm_var & oDepth), (oDepth))        \
  X(HRESULT, GetCounterBoredDepth, (double& oDepth), (oDepth))                  \
  X(HRESULT, SetCounterBoredDiameter, (double iDiameter), (iDiameter))          \
  X(HRESULT, SetCounterBoredDepth, (double iDepth), (iDepth))                   \
  X(HRESULT, ActivateDiameterCheck, (int iOn), (iOn))
#define ZOVICounterBoredHole_ALLOPS(X) ZOVINewHole_ALLOPS(X) ZOVICounterBoredHole_OPS(X)
ZOVDeclareInterface(ZOVICounterBoredHole, ZOVINewHole, ZOVINewHole_ALLOPS, ZOVICounterBoredHole_OPS, "")

#endif
