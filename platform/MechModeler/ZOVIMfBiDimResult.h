#ifndef ZOVIMfBiDimResult_h
#define ZOVIMfBiDimResult_h
// A geometrical element whose result is a surface (two-dimensional) body (start-up "MfSurfaceResult").
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIMfBiDimResult_OPS(X) \
  /* 2. */                    \
  X(int, GetResultDimension, (), ())
#define ZOVIMfBiDimResult_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfBiDimResult_OPS(X)
ZOVDeclareInterface(ZOVIMfBiDimResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfBiDimResult_OPS, "")

#endif
