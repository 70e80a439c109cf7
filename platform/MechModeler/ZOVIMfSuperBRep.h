#ifndef ZOVIMfSuperBRep_h
#define ZOVIMfSuperBRep_h
// A B-rep reference gathering several elements (references ZOVIMfBRep, or decoded accesses
// ZOVIBRepAccess), each standing for some cells; propagations keep its element list in step with
// what they resolve.
//
// The modeler's own super B-reps are references of the type "MfSuperWireRedge" (edges of wires):
// their elements are references held by them, and they decode to the cells of all their elements.
// A propagation type whose start-up derives from "MfSuperWireRedge" is its own super B-rep: the
// container's propagation-factory manager makes one on an initial reference
// (ZOVIMfPropagFactManager::CreatePropagatedBRep), and it then decodes to the cells its
// propagation resolves from its elements.
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

extern ZOV_EXPORT const char MfSuperWireRedgeType[];  // "MfSuperWireRedge"

// Flags of a super B-rep (kept with it).
enum {
  MfSBNone = 0,
  // Lost initial elements are to be replaced automatically by secondary ones; kept, not acted
  // upon: the modeler resolves no secondary initialisation.
  MfSBWithAutomaticSecoursInits = 0x1
};

#define ZOVIMfSuperBRep_OPS(X)                                                   \
  X(int, GetNbElements, (), ())                                                  \
  /* Element at a position from 1; empty outside. */                             \
  X(ZOVBaseUnknown_var, GetElement, (int iPosition), (iPosition))                \
  X(HRESULT, RemoveElement, (int iPosition), (iPosition))                        \
  /* A new element standing for the cell (a cell of the selected feature's result). */ \
  X(HRESULT, AddCell, (ZOVCell * iCell), (iCell))                                \
  /* A reference, or a decoded access (made a reference), as the last element; E_INVALIDARG for \
     anything else. The first element also gives the super B-rep its selection. */ \
  X(HRESULT, AddElement, (const ZOVBaseUnknown_var& iElement), (iElement))       \
  X(int, GetFlags, (), ())                                                       \
  X(HRESULT, SetFlags, (int iFlags), (iFlags))
#define ZOVIMfSuperBRep_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfSuperBRep_OPS(X)
ZOVDeclareInterface(ZOVIMfSuperBRep, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfSuperBRep_OPS, "")

#endif
