#ifndef ZOVIDraft_h
#define ZOVIDraft_h
// A draft feature: its pulling direction and angle (the drafted faces come from its scope).
#include "ZOVMathDirection.h"
#include "ZOVSpecTypes.h"

#define ZOVIDraft_OPS(X)                                                             \
  X(HRESULT, GetPullingDirection, (ZOVMathDirection & oDirection), (oDirection))     \
  X(HRESULT, GetAngle, (double& oAngle), (oAngle))
#define ZOVIDraft_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIDraft_OPS(X)
ZOVDeclareInterface(ZOVIDraft, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIDraft_OPS, "")

#endif
