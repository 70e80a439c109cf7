#ifndef ZOVIPrtFunctionalFillet_h
#define ZOVIPrtFunctionalFillet_h
// A functional fillet: the feature that makes edge fillets of its own (fillet workshop 5) and
// receives their update errors (through its ZOVIUpdateError).
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIPrtFunctionalFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
