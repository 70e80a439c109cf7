#ifndef ZOVINavigateObject_h
#define ZOVINavigateObject_h
// Navigation of the specification tree: an object's children as the tree shows them (a feature's
// sub-features, a body's features), in order. Answered for every spec object.
#include "ZOVSpecTypes.h"

#define ZOVINavigateObject_OPS(X)                                                        \
  /* A new list of the children (the caller deletes it); null when the object has none. */ \
  X(ZOVListValZOVBaseUnknown_var*, GetChildren, (), ())
#define ZOVINavigateObject_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVINavigateObject_OPS(X)
ZOVDeclareInterface(ZOVINavigateObject, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVINavigateObject_OPS, "")

#endif
