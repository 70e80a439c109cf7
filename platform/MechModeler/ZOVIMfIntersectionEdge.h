#ifndef ZOVIMfIntersectionEdge_h
#define ZOVIMfIntersectionEdge_h
// An intersection edge: an edge specification made where the results of two sets of features meet
// (their first and second operands). Its type: 0 a plain intersection, 1 and 2 blend corners (an edge
// bounding a face a blend made, an edge a blend modified), 3 a smooth (C1) intersection; types other
// than 0 keep the initial B-rep reference they were made from (the edge picked). Every intersection edge also answers
// ZOVIMfBRepFeature: its cells are its edges, and it is the same as another of its type over the same
// operands (a blend corner: of the same initial edge).
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

// Resolve modes. Two notions share these values:
// - the stored resolve mode (SetIntersectionResolveMode / GetIntersectionResolveMode, 1 when never
//   set): how the operands are searched for the edge's faces and edges. MfResolveEdges: its oriented
//   edges as found; MfResolveMeetingLine and MfResolveMeetingLine2: the line where faces of the first
//   operands meet faces of the second; MfResolveMeetingFaces: the operands' faces touching the other
//   side's; MfResolveAllFaces: every face of the operands; MfResolveFunctional: the meeting faces,
//   with the functional object kept with the edge.
// - the resolution mode (GetResolutionMode): how the edge itself resolves into cells. An edge made
//   from an initial B-rep (a blend corner) resolves by its stored resolve mode, through that B-rep
//   under MfResolveMeetingLine and MfResolveMeetingLine2; an edge made over its operands alone
//   always resolves as MfResolveEdges (its edges as found), whatever is stored.
enum ZOVMfResolutionMode {
  MfResolveEdges = 0,
  MfResolveMeetingLine = 1,
  MfResolveMeetingLine2 = 2,
  MfResolveMeetingFaces = 3,
  MfResolveAllFaces = 4,
  MfResolveFunctional = 10
};

#define ZOVIMfIntersectionEdge_OPS(X)                                                                 \
  X(HRESULT, GetIntersectionEdgeType, (int& oType), (oType))                                           \
  /* Its edges with their orientations (appended; one reference per edge, released by the caller);    \
     the mechanical feature whose result is searched, or empty for the current one. */                \
  X(HRESULT, GetIntersectionEdgesOriented,                                                             \
    (ZOVListPtrZOVEdge & ioEdges, ZOVRawCollint& ioOrientations, const ZOVISpecObject_var& iFeature),  \
    (ioEdges, ioOrientations, iFeature))                                                               \
  X(HRESULT, GetFirstOperands, (ZOVListValZOVISpecObject_var & ioOperands), (ioOperands))              \
  X(HRESULT, GetSecondOperands, (ZOVListValZOVISpecObject_var & ioOperands), (ioOperands))             \
  /* The initial B-rep reference (types other than 0), or empty. */                                    \
  X(ZOVISpecObject_var, GetInitialBRep, (), ())                                                        \
  /* Smooth (C1) mode, kept with the edge (0 unless set): the edges between the operands' faces are    \
     resolved alike in both modes (the modeller's sharp meeting edges). */                             \
  X(HRESULT, SetC1Mode, (int iMode), (iMode))                                                          \
  X(int, GetC1Mode, (), ())                                                                            \
  /* The resolution mode (see ZOVMfResolutionMode): the stored resolve mode for an edge keeping an     \
     initial B-rep, MfResolveEdges for one made over its operands alone. E_FAIL for a broken edge. */  \
  X(HRESULT, GetResolutionMode, (int& oMode), (oMode))
#define ZOVIMfIntersectionEdge_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfIntersectionEdge_OPS(X)
ZOVDeclareInterface(ZOVIMfIntersectionEdge, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfIntersectionEdge_OPS, "")

// The initial B-rep reference of an intersection edge; E_FAIL with an empty output when it has none.
inline HRESULT GetIntersectionEdgeInit(const ZOVIMfIntersectionEdge_var& iEdge, ZOVISpecObject_var& oInit) {
  oInit = NULL_var;
  if (!iEdge) return E_FAIL;
  oInit = iEdge->GetInitialBRep();
  return oInit ? S_OK : E_FAIL;
}

#endif
