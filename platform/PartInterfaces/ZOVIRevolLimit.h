#ifndef ZOVIRevolLimit_h
#define ZOVIRevolLimit_h
// The limit of a shaft or groove: the operations of ZOVIPrtAngularLimit, read through the
// revolution's interface.
#include "ZOVIPrtAngularLimit.h"

ZOVDeclareInterface(ZOVIRevolLimit, ZOVIPrtAngularLimit, ZOVIPrtAngularLimit_ALLOPS, ZOV_NO_OPS, "")

#endif
