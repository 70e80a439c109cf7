#ifndef ZOVIMfSuperBRep_h
#define ZOVIMfSuperBRep_h
// A B-rep reference gathering several elements (references ZOVIMfBRep, or decoded accesses
// ZOVIBRepAccess), each standing for some cells; propagations keep its element list in step with
// what they resolve.
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVIMfSuperBRep_OPS(X)                                                   \
  X(int, GetNbElements, (), ())                                                  \
  /* Element at a position from 1; empty outside. */                             \
  X(ZOVBaseUnknown_var, GetElement, (int iPosition), (iPosition))                \
  X(HRESULT, RemoveElement, (int iPosition), (iPosition))                        \
  /* A new element standing for the cell. */                                     \
  X(HRESULT, AddCell, (ZOVCell * iCell), (iCell))
#define ZOVIMfSuperBRep_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfSuperBRep_OPS(X)
ZOVDeclareInterface(ZOVIMfSuperBRep, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfSuperBRep_OPS, "")

#endif
