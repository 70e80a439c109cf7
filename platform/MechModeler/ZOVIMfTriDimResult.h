#ifndef ZOVIMfTriDimResult_h
#define ZOVIMfTriDimResult_h
// A geometrical element whose result is a volume (three-dimensional) body (start-up "MfVolumeResult").
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIMfTriDimResult_OPS(X) \
  /* 3. */                    \
  X(int, GetResultDimension, (), ())
#define ZOVIMfTriDimResult_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfTriDimResult_OPS(X)
ZOVDeclareInterface(ZOVIMfTriDimResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfTriDimResult_OPS, "")

#endif
