#ifndef ZOVIMfGeom_h
#define ZOVIMfGeom_h
// A mechanical feature's geometry: the first body of its result.
#include "ZOVSpecTypes.h"

#define ZOVIMfGeom_OPS(X)                                                               \
  /* The first body of the result, or null. */                                          \
  X(ZOVBaseUnknown_var, GetBodyResult, (), ())
#define ZOVIMfGeom_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfGeom_OPS(X)
ZOVDeclareInterface(ZOVIMfGeom, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfGeom_OPS, "")

#endif
