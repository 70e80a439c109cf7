#ifndef ZOVIPrtBlendVertex_h
#define ZOVIPrtBlendVertex_h
// A vertex where blended edges meet, with one setback per edge.
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtBlendVertex_OPS(X)                                                                       \
  /* One setback per edge selection, each of the length (E_FAIL without edge). */                     \
  X(HRESULT, Initialize,                                                                               \
    (ZOVVertex * &iVertex, const ZOVListValZOVISpecObject_var& iEdges, double& iLength, ZOVISpecObject_var iOwner), \
    (iVertex, iEdges, iLength, iOwner))                                                                \
  X(int, GetSetbackCount, (), ())                                                                      \
  /* Appended, in order. */                                                                            \
  X(HRESULT, GetSetbacks, (ZOVListValZOVISpecObject_var & ioSetbacks), (ioSetbacks))                   \
  X(HRESULT, RemoveSetback, (ZOVISpecObject_var iSetback), (iSetback))                                 \
  /* The point where the setbacks' edges meet. */                                                      \
  X(HRESULT, GetVertexPoint, (ZOVMathPoint & oPoint), (oPoint))                                        \
  X(HRESULT, GetSetbackParms, (ZOVListValZOVISpecObject_var & ioParms), (ioParms))                     \
  /* The topological vertex where the setbacks' edges meet (null when none; no reference added). */   \
  X(HRESULT, GetVertex, (ZOVVertex * &oVertex), (oVertex))                                             \
  X(int, ComputeDefaultSetbacks, (), ())
#define ZOVIPrtBlendVertex_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtBlendVertex_OPS(X)
ZOVDeclareInterface(ZOVIPrtBlendVertex, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtBlendVertex_OPS, "")

#endif
