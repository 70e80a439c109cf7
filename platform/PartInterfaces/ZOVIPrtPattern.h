#ifndef ZOVIPrtPattern_h
#define ZOVIPrtPattern_h
// A pattern feature (rectangular, circular, user): replicates its generating features.
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIPrtPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
