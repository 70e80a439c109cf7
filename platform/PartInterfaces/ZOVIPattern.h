#ifndef ZOVIPattern_h
#define ZOVIPattern_h
// A pattern's grid of instances: its counts along its first and second directions.
#include "ZOVSpecTypes.h"

#define ZOVIPattern_OPS(X) X(HRESULT, GetNumberOfInstances, (int& oFirst, int& oSecond), (oFirst, oSecond))
#define ZOVIPattern_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPattern_OPS(X)
ZOVDeclareInterface(ZOVIPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPattern_OPS, "")

#endif
