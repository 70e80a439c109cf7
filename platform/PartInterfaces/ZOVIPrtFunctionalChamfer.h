#ifndef ZOVIPrtFunctionalChamfer_h
#define ZOVIPrtFunctionalChamfer_h
// Functional features that make chamfers of their own (chamfer context 5) and receive their update
// errors (through their ZOVIUpdateError).
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIPrtFunctionalChamfer, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
