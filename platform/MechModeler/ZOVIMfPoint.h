#ifndef ZOVIMfPoint_h
#define ZOVIMfPoint_h
// A point element of the mechanical modeler: a point feature whose result is one vertex (a datum
// point) or a B-rep reference to one vertex ("MfFvertex": a vertex of a solid or of a sketch).
#include "ZOVTopology.h"
#include "ZOVSpecTypes.h"

#define ZOVIMfPoint_OPS(X)                                                                   \
  /* The point's vertex: the first cell of dimension 0 of the first body of a point feature's \
     result, the vertex a reference selects; null when there is none (an unresolved reference). */ \
  X(ZOVVertex_var, GetVertex, (), ())
#define ZOVIMfPoint_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfPoint_OPS(X)
ZOVDeclareInterface(ZOVIMfPoint, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfPoint_OPS, "")

#endif
