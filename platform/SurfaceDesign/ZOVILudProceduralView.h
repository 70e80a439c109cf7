#ifndef ZOVILudProceduralView_h
#define ZOVILudProceduralView_h
// The surface-design procedural view: where a feature stands among the children of a geometrical
// set or a body.
#include "ZOVIDescendants.h"
#include "ZOVSpecTypes.h"

#define ZOVILudProceduralView_OPS(X)                                                                \
  /* Inserts the feature among the destination's children: at their end (iAtEnd 1) or just before   \
     iNextChild (iAtEnd 0). A null destination is the next child's father, or without next child     \
     the part's current position. The result chain of a body is left as it is. E_INVALIDARG when    \
     the next child is not a child of the destination. */                                            \
  X(HRESULT, InsertInProceduralView,                                                                 \
    (const ZOVIDescendants_var& iDestination, int iAtEnd, const ZOVISpecObject_var& iNextChild),     \
    (iDestination, iAtEnd, iNextChild))
#define ZOVILudProceduralView_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudProceduralView_OPS(X)
ZOVDeclareInterface(ZOVILudProceduralView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudProceduralView_OPS, "")

#endif
