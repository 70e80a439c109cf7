#ifndef ZOVIMfBRepFactory_h
#define ZOVIMfBRepFactory_h
// Creation of B-rep objects in a feature container ("ZOVFeatCont"): points on edges.
#include "ZOVSpecTypes.h"

#define ZOVIMfBRepFactory_OPS(X)                                                                   \
  /* A new point on the edge reference (an edge or an intersection edge) at the arc-length ratio,  \
     0 at its first vertex (see ZOVMfPointOnEdge.h); iSupport, a further support element, is kept \
     for the host's use. Empty without edge. */                                                   \
  X(ZOVISpecObject_var, CreatePointOnEdge,                                                         \
    (const ZOVISpecObject_var& iEdge, double iRatio, const ZOVISpecObject_var& iSupport),          \
    (iEdge, iRatio, iSupport))
#define ZOVIMfBRepFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfBRepFactory_OPS(X)
ZOVDeclareInterface(ZOVIMfBRepFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfBRepFactory_OPS, "")

#endif
