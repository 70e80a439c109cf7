#ifndef ZOVIMf3DBehavior_h
#define ZOVIMf3DBehavior_h
// 3D behaviour of a feature: S_OK when it is of that kind, E_FAIL otherwise.
#include "ZOVSpecTypes.h"

#define ZOVIMf3DBehavior_OPS(X)      \
  X(HRESULT, IsASolid, (), ())       \
  X(HRESULT, IsAShape, (), ())       \
  X(HRESULT, IsADatum, (), ())       \
  X(HRESULT, IsAVolume, (), ())
#define ZOVIMf3DBehavior_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMf3DBehavior_OPS(X)
ZOVDeclareInterface(ZOVIMf3DBehavior, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMf3DBehavior_OPS, "")

#endif
