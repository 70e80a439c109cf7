#ifndef ZOVIPrtLimit_h
#define ZOVIPrtLimit_h
// A limit with a length and an offset from its limiting element: the operations of
// ZOVIPrtSimpleLimit, then these. Values are stored values (millimetres, or degrees for the
// angular forms of ZOVIPrtAngularLimit). The offset parameter is made on first request.
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIVogParm.h"

#define ZOVIPrtLimit_OPS(X)                                                                             \
  /* Valuates the length parameter when there is one. */                                              \
  X(HRESULT, SetLength, (double iLength), (iLength))                                                    \
  /* Valuates the offset parameter, made when missing. */                                              \
  X(HRESULT, SetOffset, (double iOffset), (iOffset))                                                    \
  /* The length; 0 without a length parameter. */                                                      \
  X(double, GetLength, (), ())                                                                          \
  X(ZOVIVogParm_var, GetLengthParm, (ZOVIVogParm_var & oParm), (oParm))                                \
  /* The offset; 0 without an offset parameter (none is made). */                                      \
  X(double, GetOffset, (), ())                                                                          \
  /* The offset parameter, made (value 0, a length) when missing. */                                   \
  X(ZOVIVogParm_var, GetOffsetParm, (ZOVIVogParm_var & oParm), (oParm))
#define ZOVIPrtLimit_ALLOPS(X) ZOVIPrtSimpleLimit_ALLOPS(X) ZOVIPrtLimit_OPS(X)
ZOVDeclareInterface(ZOVIPrtLimit, ZOVIPrtSimpleLimit, ZOVIPrtSimpleLimit_ALLOPS, ZOVIPrtLimit_OPS, "")

#endif
