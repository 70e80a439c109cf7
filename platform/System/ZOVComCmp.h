#ifndef ZOVComCmp_h
#define ZOVComCmp_h
// Identity of two objects of the object model, whatever interface or extension each is seen
// through: 1 when both are the same base object, 0 otherwise (also when either is null).
#include "ZOVTypes.h"

class ZOVBaseUnknown;

ZOV_EXPORT int ZOVComCmp(ZOVBaseUnknown* iFirst, ZOVBaseUnknown* iSecond);

#endif
