#ifndef ZOVIMfGeometryAccess_h
#define ZOVIMfGeometryAccess_h
// The B-rep elements of a mechanical feature's current result, as decoded accesses (ZOVIBRepAccess,
// not featurized: no reference is made in the container).
#include "ZOVSpecTypes.h"

#define ZOVIMfGeometryAccess_OPS(X)                                                                 \
  /* Appends an access to each named cell of the result, in the body's order: iMode 0 the faces,    \
     then the edges, then the vertices; 3, 2 or 1 the faces, the edges or the vertices only. The    \
     number appended (0 without result). */                                                        \
  X(int, GetBReps, (int iMode, ZOVListValZOVBaseUnknown_var & ioElements), (iMode, ioElements))
#define ZOVIMfGeometryAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfGeometryAccess_OPS(X)
ZOVDeclareInterface(ZOVIMfGeometryAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfGeometryAccess_OPS, "")

#endif
