#ifndef ZOVIPrtEdgeRibbon_h
#define ZOVIPrtEdgeRibbon_h
// A ribbon of an edge fillet or a chamfer: its edge specifications.
#include "ZOVSpecTypes.h"

#define ZOVIPrtEdgeRibbon_OPS(X)                                                  \
  /* The first edge specification, or empty. */                                   \
  X(ZOVISpecObject_var, GetFirstEdge, (), ())                                     \
  X(HRESULT, GetEdges, (ZOVListValZOVISpecObject_var & ioEdges), (ioEdges))
#define ZOVIPrtEdgeRibbon_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtEdgeRibbon_OPS(X)
ZOVDeclareInterface(ZOVIPrtEdgeRibbon, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtEdgeRibbon_OPS, "")

#endif
