#ifndef ZOVIUserPatt_h
#define ZOVIUserPatt_h
// A user pattern: its item repeated at chosen positions, given by its positioning elements (the
// points of a sketch, projected on the sketch's plane; points, axis systems, B-rep vertices, the
// members of a geometrical set), each copy moved by the translation from the anchor point (the point
// of the anchor element, else the item's reference point) to its position, and turned as the
// anchor's axes onto a position's axis system. A position at the anchor point is the item's own
// place. NbCopy counts the positions and the item.
// Its first operations are those of ZOVIPrtPattern.
#include "ZOVIPrtPattern.h"
#include "ZOVLists.h"
#include "ZOVIVogParm.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"

#define ZOVIUserPatt_OPS(X)                                                                        \
  /* The positioning elements, in order (a new list the caller deletes). */                        \
  X(ZOVListValZOVISpecObject_var*, GetPositioningElements, (), ())                                 \
  X(void, SetPositioningElements, (const ZOVListValZOVISpecObject_var& iElements), (iElements))    \
  X(int, GetNbCopy, (), ())                                                                        \
  X(ZOVIVogParm_var, GetNbCopyParm, (), ())                                                        \
  /* One transformation per position (new, the caller's), mapping the anchor's axis system onto an  \
     axis-system position, else the identity; E_FAIL when the positions cannot be read. */          \
  X(HRESULT, GetAxisSystemTransformations, (ZOVRawCollPV & ioTransformations), (ioTransformations)) \
  X(ZOVISpecObject_var, GetStepElt, (), ())                                                        \
  /* Selection of positioning elements: a sketch replaces the positioning sketch (moved under the   \
     pattern, hidden; the one it replaces goes back where the pattern is, shown); any other element \
     is added, or removed when it is one already (0). Several elements toggle each; a list of      \
     several holding a sketch is refused (0). */                                                    \
  X(int, SelectPositioningElement, (const ZOVISpecObject_var& iElement), (iElement))                \
  X(int, SelectPositioningElements, (const ZOVListValZOVISpecObject_var& iElements), (iElements))   \
  X(int, SetStepElt, (const ZOVISpecObject_var& iElement), (iElement))                             \
  /* The element designating the anchor point (a point, a vertex, an axis system); without one, or \
     of another kind, the anchor is the item's reference point. Setting it answers 1 (0 without      \
     attribute access). */                                                                          \
  X(ZOVISpecObject_var, GetAnchorPointElement, (), ())                                             \
  X(int, SetAnchorPointElement, (const ZOVISpecObject_var& iElement), (iElement))                  \
  /* The positions (vertices, points, axis systems) other than the one at the anchor point, whose   \
     1-based place among the candidates goes to oReference (0 when none); E_FAIL when the first     \
     positioning element is neither a sketch, a profile, a point nor an axis system. */             \
  X(HRESULT, GetPositions, (ZOVListValZOVBaseUnknown_var & ioPositions, int& oReference),           \
    (ioPositions, oReference))                                                                      \
  /* Vertex references of the sketch's positions, aggregated under the pattern, with their numbers  \
     among the sketch's vertices; E_FAIL for another element or unreadable positions. */            \
  X(HRESULT, ComputeVertexList, (const ZOVISpecObject_var& iSketch), (iSketch))
#define ZOVIUserPatt_ALLOPS(X) ZOVIPrtPattern_ALLOPS(X) ZOVIUserPatt_OPS(X)
ZOVDeclareInterface(ZOVIUserPatt, ZOVIPrtPattern, ZOVIPrtPattern_ALLOPS, ZOVIUserPatt_OPS, "")

#endif
