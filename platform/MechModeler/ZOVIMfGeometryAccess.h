#ifndef ZOVIMfGeometryAccess_h
#define ZOVIMfGeometryAccess_h
// The B-rep elements of a mechanical feature's current result, as decoded accesses (ZOVIBRepAccess,
// not featurized: no reference is made in the container).
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

#define ZOVIMfGeometryAccess_OPS(X)                                                                 \
  /* Appends an access to each named cell of the result, in the body's order: iMode 0 the faces,    \
     then the edges, then the vertices; 1, 2 or 3 the faces, the edges or the vertices only. The    \
     number appended (0 without result). */                                                        \
  X(int, GetBReps, (int iMode, ZOVListValZOVBaseUnknown_var & ioElements), (iMode, ioElements))     \
  /* The B-rep objects of the cells of its result carrying a label (a geometrical element's own        \
     labels, ZOVMf3DGeometricalElement), one per dimension found, appended: each a ZOVIBRepAccess      \
     whose cells are the labelled cells. Option 3 the faces, edges and vertices; 1 the faces only, 2    \
     the edges only. The number appended. */                                                          \
  X(int, GetBReps, (const ZOVUnicodeString& iLabel, ZOVListValZOVBaseUnknown_var& ioElements, int iOption), \
    (iLabel, ioElements, iOption))                                                                    \
  /* The cells of highest dimension of its geometry (its bodies' cells, in their order), appended      \
     with one reference each: E_FAIL when it has none. */                                             \
  X(HRESULT, GetCells, (ZOVListPtrZOVCell & ioCells), (ioCells))                                      \
  /* The faces of its current result named under a key (ZOVMfGetBRepsFromKey), appended as decoded     \
     accesses; option 3: the faces, the only cells keys name. Throws ZOVReportInternalError when it     \
     has no named result. */                                                                            \
  X(HRESULT, GetBRepsFromKey, (const char* iKey, ZOVBaseUnknown* iInput, ZOVListValZOVBaseUnknown_var& ioAccesses, int iOption), \
    (iKey, iInput, ioAccesses, iOption))                                                              \
  /* The cells of its current result that one of its accesses (or references) designates, appended    \
     with one reference each: E_FAIL when there is none. */                                           \
  X(HRESULT, GetAccessCells, (ZOVBaseUnknown * iAccess, ZOVListPtrZOVCell & ioCells), (iAccess, ioCells))
#define ZOVIMfGeometryAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfGeometryAccess_OPS(X)
ZOVDeclareInterface(ZOVIMfGeometryAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfGeometryAccess_OPS, "")

#endif
