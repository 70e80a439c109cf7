#ifndef ZOVIPrtContainer_h
#define ZOVIPrtContainer_h
// The part's feature container: its part and its geometric container (the geometry factory).
#include "ZOVSpecTypes.h"

#define ZOVIPrtContainer_OPS(X)                                                         \
  X(ZOVISpecObject_var, GetPart, (), ())                                                \
  X(ZOVBaseUnknown_var, GetGeometricContainer, (), ())                                  \
  X(HRESULT, SetGeometricContainer, (ZOVBaseUnknown * iGeometricContainer), (iGeometricContainer))
#define ZOVIPrtContainer_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtContainer_OPS(X)
ZOVDeclareInterface(ZOVIPrtContainer, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtContainer_OPS, "")

#endif
