#ifndef ZOVIPrismLimit_h
#define ZOVIPrismLimit_h
// The limit of a pad or pocket: the operations of ZOVIPrtLimit, read through the prism's interface.
#include "ZOVIPrtLimit.h"

ZOVDeclareInterface(ZOVIPrismLimit, ZOVIPrtLimit, ZOVIPrtLimit_ALLOPS, ZOV_NO_OPS, "")

#endif
