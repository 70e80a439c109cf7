#ifndef ZOVISweepLimit_h
#define ZOVISweepLimit_h
// The limit of a sweep: the operations of ZOVIPrtSimpleLimit, read through the sweep's interface.
#include "ZOVIPrtSimpleLimit.h"

ZOVDeclareInterface(ZOVISweepLimit, ZOVIPrtSimpleLimit, ZOVIPrtSimpleLimit_ALLOPS, ZOV_NO_OPS, "")

#endif
