#ifndef ZOVISketchFactory_h
#define ZOVISketchFactory_h
// Creation of sketches, answered by feature containers ("ZOVFeatCont" and its sub-types).
#include "ZOVInterface.h"
#include "ZOVMathPlane.h"
#include "ZOVSketcherTypes.h"

#define ZOVISketchFactory_OPS(X)                                                                   \
  /* A new sketch ("PRTSketch") of the container on the absolute axis (origin, H, V; V is made    \
     orthogonal to H). iFlag 1 makes a datum sketch (ZOVSkmRestrictedServices::IsADatum); 0 a     \
     regular one. The sketch is a member of the container, in no tree: the caller places it.     \
     NULL_var when H or V is null or they are parallel, or "Sketcher.feat" cannot be opened. */   \
  X(ZOVISketch_var, CreateSketch,                                                                 \
    (const ZOVMathPoint& iOrigin, const ZOVMathVector& iH, const ZOVMathVector& iV, int iFlag),   \
    (iOrigin, iH, iV, iFlag))
#define ZOVISketchFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISketchFactory_OPS(X)
ZOVDeclareInterface(ZOVISketchFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISketchFactory_OPS, "")

#endif
