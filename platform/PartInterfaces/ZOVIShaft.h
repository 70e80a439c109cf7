#ifndef ZOVIShaft_h
#define ZOVIShaft_h
// A shaft: a revolution added to the solid. The operations of ZOVIRevol, nothing more.
#include "ZOVIRevol.h"

ZOVDeclareInterface(ZOVIShaft, ZOVIRevol, ZOVIRevol_ALLOPS, ZOV_NO_OPS, "")
#define ZOVIShaft_ALLOPS(X) ZOVIRevol_ALLOPS(X)

#endif
