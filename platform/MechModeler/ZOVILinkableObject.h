#ifndef ZOVILinkableObject_h
#define ZOVILinkableObject_h
// An object another feature can link to in a feature's result: a B-rep reference (ZOVIMfBRep.h), a
// decoded access, or the axis of one (ZOVIBRepAxis).
#include "ZOVSpecTypes.h"

#define ZOVILinkableObject_OPS(X)                                                                   \
  /* The feature whose result the object selects in (empty when none). */                          \
  X(ZOVISpecObject_var, GetLinkedFeature, (), ())
#define ZOVILinkableObject_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILinkableObject_OPS(X)
ZOVDeclareInterface(ZOVILinkableObject, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILinkableObject_OPS, "")

#endif
