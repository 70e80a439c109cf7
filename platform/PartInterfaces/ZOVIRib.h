#ifndef ZOVIRib_h
#define ZOVIRib_h
// A rib: a sweep added to the solid. The operations of ZOVISweep, nothing more.
#include "ZOVISweep.h"

ZOVDeclareInterface(ZOVIRib, ZOVISweep, ZOVISweep_ALLOPS, ZOV_NO_OPS, "")
#define ZOVIRib_ALLOPS(X) ZOVISweep_ALLOPS(X)

#endif
