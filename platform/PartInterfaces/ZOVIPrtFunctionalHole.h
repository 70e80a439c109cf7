#ifndef ZOVIPrtFunctionalHole_h
#define ZOVIPrtFunctionalHole_h
// A functional hole: the feature that owns a hole built in its context (its update error is the
// one a failed build of that hole reports).
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIPrtFunctionalHole, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
