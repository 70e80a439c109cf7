#ifndef ZOVIFVertex_h
#define ZOVIFVertex_h
// A decoded vertex of a result, seen from the cells around it.
#include "ZOVTopology.h"
#include "ZOVSpecTypes.h"

#define ZOVIFVertex_OPS(X)                                                                          \
  X(ZOVISpecObject_var, GetFeature, (), ())                                                         \
  /* The cells around the vertex, appended with a reference each: first the edges it bounds, then   \
     the faces those edges bound (for a vertex of a wire, the edges again, standing for borders).   \
     E_FAIL when the vertex no longer decodes. */                                                   \
  X(HRESULT, GetNeighbours, (ZOVListPtrZOVCell & ioEdges, ZOVListPtrZOVCell & ioFacesOrBorders),      \
    (ioEdges, ioFacesOrBorders))
#define ZOVIFVertex_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIFVertex_OPS(X)
ZOVDeclareInterface(ZOVIFVertex, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIFVertex_OPS, "")

#endif
