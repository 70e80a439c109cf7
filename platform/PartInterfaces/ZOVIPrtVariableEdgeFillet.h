#ifndef ZOVIPrtVariableEdgeFillet_h
#define ZOVIPrtVariableEdgeFillet_h
// The ribbons of an edge fillet that take edges of their own: the ribbon new edges go into, and the
// removal of a ribbon once it has lost its last edge.
#include "ZOVSpecTypes.h"

#define ZOVIPrtVariableEdgeFillet_OPS(X)                                                                \
  X(ZOVISpecObject_var&, AddVariableRibbon, (ZOVISpecObject_var & oRibbon), (oRibbon))                  \
  X(void, RemoveRibbonIfEmpty, (const ZOVISpecObject_var& iRibbon), (iRibbon))
#define ZOVIPrtVariableEdgeFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtVariableEdgeFillet_OPS(X)
ZOVDeclareInterface(ZOVIPrtVariableEdgeFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtVariableEdgeFillet_OPS, "")

#endif
