#ifndef ZOVIPrtEdgeFillet_h
#define ZOVIPrtEdgeFillet_h
// The part library's own view of an edge fillet: the level of its stored parameter naming.
#include "ZOVSpecTypes.h"

#define ZOVIPrtEdgeFillet_OPS(X) X(int, GetLevel, (), ())
#define ZOVIPrtEdgeFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtEdgeFillet_OPS(X)
ZOVDeclareInterface(ZOVIPrtEdgeFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtEdgeFillet_OPS, "")

#endif
