#ifndef ZOVIHoleLimit_h
#define ZOVIHoleLimit_h
// The depth limit of a hole: the operations of ZOVIPrtLimit (SetLength snaps the length to the
// model's resolution), then the angle of the hole's bottom (stored value in degrees).
#include "ZOVIPrtLimit.h"

#define ZOVIHoleLimit_OPS(X)                                                                     \
  /* Throws the host's null-pointer error without a bottom-angle parameter. */                  \
  X(HRESULT, GetBottomAngle, (double& oAngle), (oAngle))                                         \
  X(ZOVIVogParm_var, GetBottomAngleParm, (ZOVIVogParm_var & oParm), (oParm))                    \
  /* Throws the host's null-pointer error without a bottom-angle parameter. */                  \
  X(HRESULT, SetBottomAngle, (double iAngle), (iAngle))
#define ZOVIHoleLimit_ALLOPS(X) ZOVIPrtLimit_ALLOPS(X) ZOVIHoleLimit_OPS(X)
ZOVDeclareInterface(ZOVIHoleLimit, ZOVIPrtLimit, ZOVIPrtLimit_ALLOPS, ZOVIHoleLimit_OPS, "")

#endif
