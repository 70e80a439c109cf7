#ifndef ZOVIPrtFunctionalSpecification_h
#define ZOVIPrtFunctionalSpecification_h
// Marks the functional specifications of a part (features that state a function, not a shape).
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIPrtFunctionalSpecification, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
