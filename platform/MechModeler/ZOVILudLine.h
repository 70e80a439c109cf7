#ifndef ZOVILudLine_h
#define ZOVILudLine_h
// A line of the surface-design library: its geometric line and its orientation.
#include "ZOVGeometry.h"
#include "ZOVSpecTypes.h"

#define ZOVILudLine_OPS(X)                                                            \
  /* The line's geometry (held by the line's body); null when it has none. */         \
  X(ZOVLine_var, GetLineGeometry, (), ())                                             \
  /* 1 when the line runs along its geometry's direction, -1 when it is reversed. */  \
  X(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))
#define ZOVILudLine_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudLine_OPS(X)
ZOVDeclareInterface(ZOVILudLine, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudLine_OPS, "")

#endif
