#ifndef ZOVIGroove_h
#define ZOVIGroove_h
// A groove: a revolution removed from the solid. The operations of ZOVIRevol, nothing more.
#include "ZOVIRevol.h"

ZOVDeclareInterface(ZOVIGroove, ZOVIRevol, ZOVIRevol_ALLOPS, ZOV_NO_OPS, "")
#define ZOVIGroove_ALLOPS(X) ZOVIRevol_ALLOPS(X)

#endif
