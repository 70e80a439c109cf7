#ifndef ZOVIMfBrepContainer_h
#define ZOVIMfBrepContainer_h
// The B-rep container of a document: it holds the document's naming graph (ZOVBrpGraph.h).
#include "ZOVSpecTypes.h"

class ZOVBrpGraph;

#define ZOVIMfBrepContainer_OPS(X) \
  /* The naming graph (borrowed, lives as long as the document), or null. */ \
  X(ZOVBrpGraph*, GetGraph, (), ())
#define ZOVIMfBrepContainer_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfBrepContainer_OPS(X)
ZOVDeclareInterface(ZOVIMfBrepContainer, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfBrepContainer_OPS, "")

#endif
