#ifndef ZOVIMfLine_h
#define ZOVIMfLine_h
// A line element of the mechanical modeler: a datum line, whose result is one straight edge. Its
// geometry is that of its result (ZOVIMfGeom, the element's bodies).
#include "ZOVSpecTypes.h"

#define ZOVIMfLine_OPS(X)
#define ZOVIMfLine_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfLine_OPS(X)
ZOVDeclareInterface(ZOVIMfLine, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfLine_OPS, "")

#endif
