#ifndef ZOVIPrtBlendVertex_h
#define ZOVIPrtBlendVertex_h
// A vertex where blended edges meet, with one setback per edge.
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtBlendVertex_OPS(X)                                                                       \
  /* One setback per edge at the parameter, then the default setbacks of the fillet (its answer). */  \
  X(HRESULT, CreateSetBacks,                                                                           \
    (ZOVVertex * *iVertex, const ZOVListValZOVISpecObject_var& iEdges, double* iParameter,            \
     ZOVBaseUnknown_var* iFillet),                                                                     \
    (iVertex, iEdges, iParameter, iFillet))                                                            \
  X(int, GetSetBackCount, (), ())                                                                      \
  /* Appended, in order. */                                                                            \
  X(HRESULT, GetSetBacks, (ZOVListValZOVISpecObject_var & ioSetBacks), (ioSetBacks))                   \
  X(HRESULT, RemoveSetBack, (ZOVBaseUnknown_var * iSetBack), (iSetBack))                               \
  /* The point where the setbacks' edges meet. */                                                      \
  X(HRESULT, GetVertexPosition, (ZOVMathPoint & oPoint), (oPoint))                                     \
  X(HRESULT, GetSetBackValueParameters, (ZOVListValZOVISpecObject_var & ioParameters), (ioParameters)) \
  /* The topological vertex where the setbacks' edges meet (null when none; no reference added). */   \
  X(HRESULT, GetVertex, (ZOVVertex * &oVertex), (oVertex))                                             \
  /* The setbacks' offsets from the fillet's operator (iFillet, the edge fillet). */                  \
  X(HRESULT, ComputeDefaultSetBacks, (ZOVBaseUnknown_var * iFillet), (iFillet))
#define ZOVIPrtBlendVertex_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtBlendVertex_OPS(X)
ZOVDeclareInterface(ZOVIPrtBlendVertex, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtBlendVertex_OPS, "")

#endif
