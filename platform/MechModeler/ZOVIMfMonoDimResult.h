#ifndef ZOVIMfMonoDimResult_h
#define ZOVIMfMonoDimResult_h
// A one-dimension result (a wireframe feature: a curve, a polyline, a boundary): its body, listed by
// the class name "ZOVBody" (GetImplementationValue), holds wires or free edges.
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIMfMonoDimResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
