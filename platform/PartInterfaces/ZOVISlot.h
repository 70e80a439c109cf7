#ifndef ZOVISlot_h
#define ZOVISlot_h
// A slot: a sweep removed from the solid. The operations of ZOVISweep, nothing more.
#include "ZOVISweep.h"

ZOVDeclareInterface(ZOVISlot, ZOVISweep, ZOVISweep_ALLOPS, ZOV_NO_OPS, "")
#define ZOVISlot_ALLOPS(X) ZOVISweep_ALLOPS(X)

#endif
