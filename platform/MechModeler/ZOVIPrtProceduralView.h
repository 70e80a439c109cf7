#ifndef ZOVIPrtProceduralView_h
#define ZOVIPrtProceduralView_h
// The procedural view: where a feature stands in its body, and the result chain (result-in of a
// shape feature = result-out of the shape feature before it in the same body).
#include "ZOVSpecTypes.h"

#define ZOVIPrtProceduralView_OPS(X)                                                              \
  /* Moves the feature after the destination (a feature), or at the end of it (a tool). */       \
  X(HRESULT, Reorder, (const ZOVISpecObject_var& iDestination), (iDestination))                   \
  /* First and last feature of the tool the feature may be moved between. */                     \
  X(HRESULT, GetLimitPositionsForReorder, (ZOVISpecObject_var & oFirst, ZOVISpecObject_var & oLast), \
    (oFirst, oLast))                                                                              \
  /* Takes the feature out of its tool (the followers are plugged again). */                     \
  X(HRESULT, ExtractFromProceduralView, (), ())                                                   \
  /* Inserts the feature after the destination feature, at the end of a destination tool, or at  \
     the current position of the part (null destination); it becomes the current feature. */     \
  X(HRESULT, InsertInProceduralView, (const ZOVISpecObject_var& iDestination), (iDestination))
#define ZOVIPrtProceduralView_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtProceduralView_OPS(X)
ZOVDeclareInterface(ZOVIPrtProceduralView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtProceduralView_OPS, "")

#define ZOVIMfProcView_OPS(X)                                                                     \
  /* Plugs the feature's result-in on the result-out of the shape feature before it. */          \
  X(HRESULT, PlugIns, (), ())                                                                     \
  /* Plugs again the features after this one in its tool. */                                     \
  X(HRESULT, PlugOuts, (), ())                                                                    \
  /* Aggregates the feature under the father (children of the father). */                       \
  X(HRESULT, Aggregate, (const ZOVISpecObject_var& iFather), (iFather))                           \
  /* Father tool and previous feature where an insertion at the current position would go. */    \
  X(HRESULT, GetInsertionParameters, (ZOVISpecObject_var & oFather, ZOVISpecObject_var & oPrevious), \
    (oFather, oPrevious))
#define ZOVIMfProcView_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfProcView_OPS(X)
ZOVDeclareInterface(ZOVIMfProcView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfProcView_OPS, "")

#endif
