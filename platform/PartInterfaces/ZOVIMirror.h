#ifndef ZOVIMirror_h
#define ZOVIMirror_h
// A mirror feature: the element it mirrors about and the mirrored object.
#include "ZOVSpecTypes.h"

#define ZOVIMirror_OPS(X)                                                      \
  X(ZOVISpecObject_var, GetMirroringElement, (), ())                           \
  X(ZOVISpecObject_var, GetMirroredObject, (), ())
#define ZOVIMirror_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMirror_OPS(X)
ZOVDeclareInterface(ZOVIMirror, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMirror_OPS, "")

#endif
