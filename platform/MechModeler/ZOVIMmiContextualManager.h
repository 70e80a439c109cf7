#ifndef ZOVIMmiContextualManager_h
#define ZOVIMmiContextualManager_h
// Contextual state of a mechanical feature: an integer kept with the feature for the commands that
// place it in the tree (0 until set). The part library writes 2 when a feature aggregates the
// element and 1 when it releases it.
#include "ZOVSpecTypes.h"

#define ZOVIMmiContextualManager_OPS(X)                          \
  X(HRESULT, GetContextualState, (int& oState), (oState))        \
  X(HRESULT, SetContextualState, (int iState), (iState))
#define ZOVIMmiContextualManager_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiContextualManager_OPS(X)
ZOVDeclareInterface(ZOVIMmiContextualManager, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiContextualManager_OPS, "")

#endif
