#ifndef ZOVIParentChildrenList_h
#define ZOVIParentChildrenList_h
// The parent/children relation of mechanical features: a feature's parents are the features it is
// made from (its inputs); its children are the features made from it.
#include "ZOVSpecTypes.h"

#define ZOVIParentChildrenList_OPS(X)                                                        \
  /* The feature's parents, in the order of its inputs, each once (appended). */              \
  X(HRESULT, GetParents, (ZOVListValZOVISpecObject_var & ioParents), (ioParents))             \
  /* The features that have it among their parents, each once (appended). */                  \
  X(HRESULT, GetChildren, (ZOVListValZOVISpecObject_var & ioChildren), (ioChildren))
#define ZOVIParentChildrenList_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParentChildrenList_OPS(X)
ZOVDeclareInterface(ZOVIParentChildrenList, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParentChildrenList_OPS, "")

#endif
