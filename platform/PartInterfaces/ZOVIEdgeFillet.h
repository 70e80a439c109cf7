#ifndef ZOVIEdgeFillet_h
#define ZOVIEdgeFillet_h
// An edge fillet: its edge specifications (B-rep references or intersection edges), in order.
#include "ZOVSpecTypes.h"

#define ZOVIEdgeFillet_OPS(X)                                                            \
  /* Appended to the list. */                                                            \
  X(HRESULT, GetEdges, (ZOVListValZOVISpecObject_var & ioEdges), (ioEdges))              \
  /* The first edge specification, or empty. */                                          \
  X(ZOVISpecObject_var, GetFirstEdge, (), ())
#define ZOVIEdgeFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIEdgeFillet_OPS(X)
ZOVDeclareInterface(ZOVIEdgeFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIEdgeFillet_OPS, "")

#endif
