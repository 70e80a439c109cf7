#ifndef ZOVIREdge_h
#define ZOVIREdge_h
// An edge reference of a result (the kinds "MfRedge", "MfBorderRedge", "MfWireRedge"), seen from the
// faces beside it.
#include "ZOVILinkableObject.h"

#define ZOVIREdge_OPS(X)                                                                            \
  /* The reference of the face on one side of the edge's first cell in the selecting feature's       \
     result: side 1 the face whose boundary runs along the edge, side 2 the other one; null for     \
     another side, a side without face (a border or wire edge) or a reference that decodes to no    \
     edge. */                                                                                      \
  X(ZOVILinkableObject_var, GetElementOnSide, (int iSide), (iSide))
#define ZOVIREdge_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIREdge_OPS(X)
ZOVDeclareInterface(ZOVIREdge, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIREdge_OPS, "")

#endif
