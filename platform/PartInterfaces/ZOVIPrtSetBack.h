#ifndef ZOVIPrtSetBack_h
#define ZOVIPrtSetBack_h
// A setback of a corner: how far from the corner, along one edge, the corner treatment starts. A
// fillet's setback holds a fillet constraint whose point on the edge marks that place; a chamfer's
// corner setback holds the edge selection itself.
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtSetBack_OPS(X)                                                                             \
  /* Set up on the edge at the vertex with the length (E_FAIL when it cannot be). */                     \
  X(HRESULT, Initialize, (ZOVVertex * &iVertex, ZOVBaseUnknown_var & iEdge, double* iValue),              \
    (iVertex, iEdge, iValue))                                                                             \
  /* The length as stored; 0.0 without length parameter. */                                             \
  X(double, GetSetBackValue, (), ())                                                                      \
  /* Stores the length; iOrientation replaces the stored orientation when iUseGiven is 1. */            \
  X(HRESULT, SetSetBackValue, (double* ioValue, int iOrientation, int iUseGiven),                         \
    (ioValue, iOrientation, iUseGiven))                                                                   \
  /* The fillet constraint (a corner setback: its edge) and the length parameter; S_OK only when both   \
     are held (what is held is still given). */                                                           \
  X(HRESULT, GetFilletCstAndValue, (ZOVISpecObject_var & oConstraint, ZOVISpecObject_var & oValue),       \
    (oConstraint, oValue))                                                                                \
  /* Lets go of the fillet constraint (a corner setback: of its length parameter); E_FAIL when none. */  \
  X(HRESULT, RemoveFilletCst, (), ())                                                                     \
  /* 1 when the length runs from the edge's start, -1 from its end (0 for a corner setback). */          \
  X(HRESULT, GetOrientation, (int* oOrientation), (oOrientation))                                         \
  X(HRESULT, SetInputEdge, (ZOVBaseUnknown_var & iEdge), (iEdge))                                         \
  /* The offset kept beside the length (the first argument is not read); the getter answers E_FAIL     \
     and leaves the value as it was when none was written. */                                           \
  X(HRESULT, SetOffsetValue, (void* iUnused, double* iValue), (iUnused, iValue))                          \
  X(HRESULT, GetOffsetValue, (void* iUnused, double* oValue), (iUnused, oValue))
#define ZOVIPrtSetBack_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSetBack_OPS(X)
ZOVDeclareInterface(ZOVIPrtSetBack, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSetBack_OPS, "")

#endif
