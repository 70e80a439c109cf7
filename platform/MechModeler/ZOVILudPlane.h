#ifndef ZOVILudPlane_h
#define ZOVILudPlane_h
// A plane of the surface-design library: its geometric plane.
#include "ZOVGeometry.h"
#include "ZOVSpecTypes.h"

#define ZOVILudPlane_OPS(X)                                                     \
  /* The plane's geometry; E_FAIL when it has none. */                          \
  X(HRESULT, GetPlane, (ZOVMathPlane& oPlane), (oPlane))
#define ZOVILudPlane_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudPlane_OPS(X)
ZOVDeclareInterface(ZOVILudPlane, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudPlane_OPS, "")

#endif
