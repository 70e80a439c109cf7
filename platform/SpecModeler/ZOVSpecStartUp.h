#ifndef ZOVSpecStartUp_h
#define ZOVSpecStartUp_h
// Whether a spec object is a start-up: the object its catalog gives for its type, that features
// are instantiated from.
#include "ZOVBaseUnknown.h"

// 1 when the object is the start-up of its type in its container's catalogs; 0 otherwise (an
// instance, a copy, null).
ZOV_EXPORT int ZOVSpecIsAStartUp(ZOVBaseUnknown* iObject);

#endif
