#ifndef ZOVIDescendants_h
#define ZOVIDescendants_h
// Ordered children of a spec object (aggregation). A child has one father; adding it to another
// father moves it. Positions are 1-based; 0 means "not a child".
#include "ZOVSpecTypes.h"

#define ZOVIDescendants_OPS(X)                                                                     \
  /* Appends the child (iPosition 0) or inserts it at iPosition. */                                \
  X(HRESULT, AddChild, (ZOVISpecObject* iChild, int iPosition = 0), (iChild, iPosition))           \
  X(HRESULT, RemoveChild, (ZOVISpecObject* iChild), (iChild))                                      \
  X(int, GetPosition, (ZOVISpecObject* iChild), (iChild))                                          \
  X(HRESULT, SetPosition, (ZOVISpecObject* iChild, int iPosition), (iChild, iPosition))            \
  X(int, GetChildrenCount, (), ())                                                                 \
  X(ZOVISpecObject_var, GetChildAt, (int iPosition), (iPosition))                                  \
  /* Appends the direct children of that type or a sub-type, or answering the interface of that  \
     name (all for a null or empty type). */                                                     \
  X(HRESULT, GetDirectChildren, (const char* iType, ZOVListValZOVISpecObject_var& ioList), (iType, ioList)) \
  /* Same over the whole sub-tree, depth first, in order. */                                       \
  X(HRESULT, GetAllChildren, (const char* iType, ZOVListValZOVISpecObject_var& ioList), (iType, ioList))
#define ZOVIDescendants_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIDescendants_OPS(X)
ZOVDeclareInterface(ZOVIDescendants, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIDescendants_OPS, "")

#endif
