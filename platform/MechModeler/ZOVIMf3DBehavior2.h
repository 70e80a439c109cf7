#ifndef ZOVIMf3DBehavior2_h
#define ZOVIMf3DBehavior2_h
// Further 3D behaviour of a feature: S_OK when its result is a volume (a solid built in a
// geometrical set or hybrid body), E_FAIL otherwise.
#include "ZOVSpecTypes.h"

#define ZOVIMf3DBehavior2_OPS(X) X(HRESULT, IsAVolume, (), ())
#define ZOVIMf3DBehavior2_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMf3DBehavior2_OPS(X)
ZOVDeclareInterface(ZOVIMf3DBehavior2, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMf3DBehavior2_OPS, "")

#endif
