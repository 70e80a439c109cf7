#ifndef ZOVPrtHoleTypeTests_h
#define ZOVPrtHoleTypeTests_h
// The type of a hole told by its type object (the object under "TypeObject"): none for a simple hole,
// else the type interface it answers. Other libraries register them as condition functions.
#include "ZOVTypes.h"

class ZOVBaseUnknown;

extern "C" {
ZOV_EXPORT bool ZOVPrtIsASimpleHole(ZOVBaseUnknown* iFeature);
ZOV_EXPORT bool ZOVPrtIsATaperedHole(ZOVBaseUnknown* iFeature);
ZOV_EXPORT bool ZOVPrtIsACounterBoredHole(ZOVBaseUnknown* iFeature);
ZOV_EXPORT bool ZOVPrtIsACounterSunkHole(ZOVBaseUnknown* iFeature);
ZOV_EXPORT bool ZOVPrtIsACounterDrilledHole(ZOVBaseUnknown* iFeature);
}

#endif
