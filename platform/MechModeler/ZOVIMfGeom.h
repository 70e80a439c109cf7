#ifndef ZOVIMfGeom_h
#define ZOVIMfGeom_h
// An element's geometry: a feature's first result body, a face reference's surface, a datum plane's plane.
#include "ZOVSpecTypes.h"

#define ZOVIMfGeom_OPS(X)                                                               \
  /* That geometry, or null. */                                                         \
  X(ZOVBaseUnknown_var, GetBodyResult, (), ())
#define ZOVIMfGeom_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfGeom_OPS(X)
ZOVDeclareInterface(ZOVIMfGeom, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfGeom_OPS, "")

#endif
