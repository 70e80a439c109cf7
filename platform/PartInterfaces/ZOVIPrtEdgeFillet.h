#ifndef ZOVIPrtEdgeFillet_h
#define ZOVIPrtEdgeFillet_h
// The part library's own view of an edge fillet: the level of its stored parameter naming, its
// chordal mode, and the supporting cell of a position on it.
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVTopData;

#define ZOVIPrtEdgeFillet_OPS(X)                                                                      \
  X(int, GetLevel, (), ())                                                                            \
  /* 1 when the radius is given as a chord length. */                                                 \
  X(int, IsChordalMode, (), ())                                                                       \
  /* The cell of the fillet's input body carrying a position (a point), no reference added; E_FAIL    \
     when none. */                                                                                     \
  X(HRESULT, GetSupportCell, (const ZOVISpecObject_var& iPosition, ZOVCell*& oCell, ZOVTopData* iTopData), \
    (iPosition, oCell, iTopData))
#define ZOVIPrtEdgeFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtEdgeFillet_OPS(X)
ZOVDeclareInterface(ZOVIPrtEdgeFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtEdgeFillet_OPS, "")

#endif
