#ifndef ZOVIMfZeroDimResult_h
#define ZOVIMfZeroDimResult_h
// A zero-dimension result (a point feature): its body, listed by the class name "ZOVBody"
// (GetImplementationValue), holds one vertex.
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIMfZeroDimResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
