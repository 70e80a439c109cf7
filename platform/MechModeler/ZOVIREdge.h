#ifndef ZOVIREdge_h
#define ZOVIREdge_h
// An edge of a result, seen from the faces beside it: an edge reference (the kinds "MfRedge",
// "MfBorderRedge", "MfWireRedge") or a decoded edge access.
#include "ZOVILinkableObject.h"
#include "ZOVISpecObject.h"

// What an edge's validity asks of it (bits of the mode).
enum ZOVREdgeValidity {
  ZOVREdgeDesignated = 1,   // it designates an edge of the result
  ZOVREdgeBetweenFaces = 4  // that edge lies between two faces
};

#define ZOVIREdge_OPS(X)                                                                            \
  /* The reference of the face on one side of the edge's first cell in the selecting feature's       \
     result: side 1 the face whose boundary runs along the edge, side 2 the other one; null for     \
     another side, a side without face (a border or wire edge) or a reference that decodes to no    \
     edge. */                                                                                      \
  X(ZOVILinkableObject_var, GetElementOnSide, (int iSide), (iSide))                                   \
  /* 1 when the edge still designates an edge of the current result lying between two faces (a       \
     sharp edge a fillet or a draft can use); else 0. IsEdgeValidInContext with no context and both   \
     bits. */                                                                                        \
  X(int, IsEdgeValid, (), ())                                                                       \
  /* 1 when the edge, decoded in the context's result (null: the selecting feature's), designates an \
     edge and that edge answers the mode's other bits (ZOVREdgeValidity); else 0. */                \
  X(int, IsEdgeValidInContext, (const ZOVISpecObject_var& iContext, int iMode), (iContext, iMode))
#define ZOVIREdge_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIREdge_OPS(X)
ZOVDeclareInterface(ZOVIREdge, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIREdge_OPS, "")

#endif
