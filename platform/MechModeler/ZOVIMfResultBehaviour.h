#ifndef ZOVIMfResultBehaviour_h
#define ZOVIMfResultBehaviour_h
// How the naming of a feature's result is searched: a behaviour code and the node search mode.
#include "ZOVSpecTypes.h"

#define ZOVIMfResultBehaviour_OPS(X)                                                                  \
  /* The behaviour code of the result (left as the caller set it when the feature has none). */      \
  X(HRESULT, GetBehaviourType, (int& oType), (oType))                                                 \
  X(HRESULT, GetBehaviourType, (const ZOVBaseUnknown_var& iContext, int& oType), (iContext, oType))   \
  /* 1 when the naming is searched through every node of the result. */                              \
  X(HRESULT, SearchWithAllNodes, (int& oFlag), (oFlag))
#define ZOVIMfResultBehaviour_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfResultBehaviour_OPS(X)
ZOVDeclareInterface(ZOVIMfResultBehaviour, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfResultBehaviour_OPS, "")

#endif
