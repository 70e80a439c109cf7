#ifndef ZOVIPrtFilletCst_h
#define ZOVIPrtFilletCst_h
// A fillet constraint: an input edge, the output point on it, an input element and a radius
// parameter. Results are HRESULTs; no error of its own.
#include "ZOVSpecTypes.h"

#define ZOVIPrtFilletCst_OPS(X)                                                                            \
  /* The output point on the edge (an edge or intersection edge reference) at the ratio; E_FAIL, with       \
     nothing stored, for another kind of edge or when no point can be made. iUnused is not read. */       \
  X(HRESULT, Initialize, (ZOVBaseUnknown * iUnused, ZOVBaseUnknown_var & iEdge, double* iRatio),          \
    (iUnused, iEdge, iRatio))                                                                              \
  /* S_OK when the input edge and the output point are both held; element and radius may be null. */     \
  X(HRESULT, GetInputs,                                                                                    \
    (ZOVISpecObject_var & oElement, ZOVISpecObject_var & oEdge, ZOVISpecObject_var & oPoint,               \
     ZOVISpecObject_var & oRadius),                                                                        \
    (oElement, oEdge, oPoint, oRadius))                                                                    \
  /* A new element and a new output point on the input edge; E_FAIL, changing nothing, when no point. */  \
  X(HRESULT, SetInputElement, (ZOVISpecObject_var iElement), (iElement))                                   \
  X(HRESULT, RemoveOutputPoint, (), ())                                                                    \
  /* The edge replaced, the old point removed and a new one made at ratio 0; E_FAIL when none can be     \
     made (the new edge is kept). */                                                                       \
  X(HRESULT, SetInputEdge, (ZOVBaseUnknown_var & iEdge), (iEdge))
#define ZOVIPrtFilletCst_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFilletCst_OPS(X)
ZOVDeclareInterface(ZOVIPrtFilletCst, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtFilletCst_OPS, "")

#endif
