#ifndef ZOVINamingContext_h
#define ZOVINamingContext_h
// The naming context of a part: the features its cells' names are written with, each by its tag
// (ZOVMfGetDiezele). The part's container answers it.
#include "ZOVSpecTypes.h"

#define ZOVINamingContext_OPS(X)                                                          \
  /* The member of that tag; null when the tag names none. */                            \
  X(ZOVISpecObject_var, FindTaggedObject, (int iTag), (iTag))
#define ZOVINamingContext_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVINamingContext_OPS(X)
ZOVDeclareInterface(ZOVINamingContext, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVINamingContext_OPS, "")

#endif
