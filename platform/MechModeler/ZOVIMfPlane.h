#ifndef ZOVIMfPlane_h
#define ZOVIMfPlane_h
// A plane element of the mechanical modeler: a datum plane, whose result is one planar face, or a
// sketch's own plane element. Its plane comes through its geometry access (ZOVIMfGeometryAccess).
#include "ZOVSpecTypes.h"

#define ZOVIMfPlane_OPS(X)
#define ZOVIMfPlane_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfPlane_OPS(X)
ZOVDeclareInterface(ZOVIMfPlane, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfPlane_OPS, "")

#endif
