#ifndef ZOVIPrtAngularLimit_h
#define ZOVIPrtAngularLimit_h
// A limit of a revolution: the operations of ZOVIPrtLimit, then their angular forms, which read and
// write the same length and offset attributes (stored values in degrees). A missing offset
// parameter is made as an angle by GetAngleOffsetParm.
#include "ZOVIPrtLimit.h"

#define ZOVIPrtAngularLimit_OPS(X)                                                 \
  X(HRESULT, SetAngle, (double iAngle), (iAngle))                                  \
  X(HRESULT, SetAngleOffset, (double iOffset), (iOffset))                          \
  X(double, GetAngle, (), ())                                                      \
  X(ZOVIVogParm_var, GetAngleParm, (ZOVIVogParm_var & oParm), (oParm))            \
  X(double, GetAngleOffset, (), ())                                                \
  X(ZOVIVogParm_var, GetAngleOffsetParm, (ZOVIVogParm_var & oParm), (oParm))
#define ZOVIPrtAngularLimit_ALLOPS(X) ZOVIPrtLimit_ALLOPS(X) ZOVIPrtAngularLimit_OPS(X)
ZOVDeclareInterface(ZOVIPrtAngularLimit, ZOVIPrtLimit, ZOVIPrtLimit_ALLOPS, ZOVIPrtAngularLimit_OPS, "")

#endif
