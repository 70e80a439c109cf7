#ifndef ZOVIBorderREdge_h
#define ZOVIBorderREdge_h
// A decoded edge on the free border of a result (an edge bounding one face only), seen as a border
// edge: the feature whose result carries it. Edges between two faces answer ZOVIREdge instead.
#include "ZOVTopology.h"
#include "ZOVSpecTypes.h"

#define ZOVIBorderREdge_OPS(X)                                                                      \
  X(ZOVISpecObject_var, GetFeature, (), ())                                                         \
  /* The face the edge bounds, appended with a reference; 0 when the edge no longer decodes. */     \
  X(int, GetBorderedFace, (ZOVListPtrZOVCell & ioFaces), (ioFaces))
#define ZOVIBorderREdge_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIBorderREdge_OPS(X)
ZOVDeclareInterface(ZOVIBorderREdge, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIBorderREdge_OPS, "")

#endif
