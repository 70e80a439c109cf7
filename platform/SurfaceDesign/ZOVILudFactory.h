#ifndef ZOVILudFactory_h
#define ZOVILudFactory_h
// The surface-design library's factory of wireframe features, answered on a part's feature
// container by that library. Features are made in the container, not inserted in the tree; the
// output is NULL_var when nothing could be made.
#include "ZOVMathVector.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVILudFactory_OPS(X)                                                                      \
  /* A plane feature through the point along the two directions (its geometry a ZOVPlane). */      \
  X(HRESULT, CreatePlane,                                                                          \
    (const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond,         \
     ZOVISpecObject_var& oPlane),                                                                  \
    (iOrigin, iFirst, iSecond, oPlane))
#define ZOVILudFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudFactory_OPS(X)
ZOVDeclareInterface(ZOVILudFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudFactory_OPS, "")

#endif
