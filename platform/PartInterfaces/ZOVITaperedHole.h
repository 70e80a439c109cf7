#ifndef ZOVITaperedHole_h
#define ZOVITaperedHole_h
// A tapered hole: the hole's operations, then its taper angle (degrees, the full cone angle).
// On a hole of another type the operations change nothing and return no data.
#include "ZOVINewHole.h"

#define ZOVITaperedHole_OPS(X)                                         \
  X(HRESULT, GetTaperedAngle, (ZOVIVogParm_var & oAngle), (oAngle))    \
  X(HRESULT, GetTaperedAngle, (double& oAngle), (oAngle))              \
  X(HRESULT, SetTaperedAngle, (double iAngle), (iAngle))
#define ZOVITaperedHole_ALLOPS(X) ZOVINewHole_ALLOPS(X) ZOVITaperedHole_OPS(X)
ZOVDeclareInterface(ZOVITaperedHole, ZOVINewHole, ZOVINewHole_ALLOPS, ZOVITaperedHole_OPS, "")

#endif
