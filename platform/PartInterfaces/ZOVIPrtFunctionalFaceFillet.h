#ifndef ZOVIPrtFunctionalFaceFillet_h
#define ZOVIPrtFunctionalFaceFillet_h
// Functional features that make face-face or tritangent fillets of their own (fillet workshop 5) and
// receive their update errors (through their ZOVIUpdateError).
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIPrtFunctionalFaceFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")
ZOVDeclareInterface(ZOVIPrtFunctionalTritangentFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
