#ifndef ZOVILudPoint_h
#define ZOVILudPoint_h
// A point of the surface-design library: its geometric point.
#include "ZOVGeometry.h"
#include "ZOVSpecTypes.h"

#define ZOVILudPoint_OPS(X)                                             \
  /* The point's geometry (held by the part's geometry factory). */    \
  X(ZOVPoint_var, GetPointGeometry, (), ())
#define ZOVILudPoint_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudPoint_OPS(X)
ZOVDeclareInterface(ZOVILudPoint, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudPoint_OPS, "")

#endif
