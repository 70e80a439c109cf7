#ifndef ZOVIEdgeFillet_h
#define ZOVIEdgeFillet_h
// An edge fillet: its edge specifications (B-rep references or intersection edges), in order.
#include "ZOVSpecTypes.h"

#define ZOVIEdgeFillet_OPS(X)                                                            \
  /* Appended to the list. */                                                            \
  X(HRESULT, GetEdges, (ZOVListValZOVISpecObject_var & ioEdges), (ioEdges))              \
  /* The first edge specification, or empty. */                                          \
  X(ZOVISpecObject_var, GetFirstEdge, (), ())                                            \
  /* 0 constant radius, 1 variable radius. */                                            \
  X(int, GetFilletType, (), ())                                                          \
  /* The constant radius (or chord length in chordal mode). */                           \
  X(double, GetRadius, (), ())                                                           \
  /* The radius at one of the fillet's radius points. */                                  \
  X(double, GetRadiusAtPoint, (const ZOVISpecObject_var& iPoint), (iPoint))              \
  /* The radius points of a variable fillet: a new list the caller deletes, or null. */  \
  X(ZOVListValZOVISpecObject_var*, GetRadiusPoints, (), ())
#define ZOVIEdgeFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIEdgeFillet_OPS(X)
ZOVDeclareInterface(ZOVIEdgeFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIEdgeFillet_OPS, "")

#endif
