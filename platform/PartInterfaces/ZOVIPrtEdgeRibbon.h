#ifndef ZOVIPrtEdgeRibbon_h
#define ZOVIPrtEdgeRibbon_h
// A ribbon of an edge fillet: its objects (edge and face specifications), propagation, fillet type and
// kept edges. The head every ribbon kind shares; each kind's own operations follow it.
#include "ZOVSpecTypes.h"

#define ZOVIPrtEdgeRibbon_OPS(X)                                                                        \
  /* Stored propagation 0 to 9; any other stored value reads 0. */                                     \
  X(void, SetPropagation, (int iPropagation), (iPropagation))                                          \
  /* Appends the objects; each B-rep reference becomes a child of the ribbon. */                       \
  X(void, AddObjects, (const ZOVListValZOVISpecObject_var& iObjects), (iObjects))                      \
  /* Kept edges: appended (each checked against the fillet's input body, "PrtFilletInp1"); removed     \
     from this ribbon's those designating the same cells as the given ones. */                         \
  X(void, AddKeepEdges, (const ZOVListValZOVISpecObject_var& iEdges), (iEdges))                        \
  X(void, RemoveKeepEdges, (const ZOVListValZOVISpecObject_var& iEdges), (iEdges))                     \
  /* The ribbon's spine (a B-rep spine becomes its child). */                                          \
  X(void, SetSpine, (const ZOVISpecObject_var& iSpine), (iSpine))                                      \
  X(int, GetFilletType, (), ())                                                                        \
  X(int, GetPropagation, (), ())                                                                       \
  /* A new list of the B-rep references among the objects, in order (the caller deletes it). */        \
  X(ZOVListValZOVISpecObject_var*, GetObjects, (), ())                                                 \
  /* A new list of the first ribbon's kept edges (the caller deletes it). */                           \
  X(ZOVListValZOVISpecObject_var*, GetKeepEdges, (), ())                                             \
  /* The spine, or empty. */                                                                            \
  X(ZOVISpecObject_var, GetSpine, (), ())                                                               \
  /* Takes off the fillet the limiting points that lie on one of the edges. */                         \
  X(void, RemoveLimitingElementsOnEdges, (const ZOVListValZOVISpecObject_var& iEdges), (iEdges))
#define ZOVIPrtEdgeRibbon_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtEdgeRibbon_OPS(X)
ZOVDeclareInterface(ZOVIPrtEdgeRibbon, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtEdgeRibbon_OPS, "")

#endif
