#ifndef ZOVILudDatum_h
#define ZOVILudDatum_h
// A surface-design feature that can give its result as datum features: copies of its geometry
// without history, not yet placed in the tree.
#include "ZOVSpecTypes.h"

#define ZOVILudDatum_OPS(X)                                                                        \
  /* The datum features in a new list the caller owns (null on failure); iIsolate 1 makes them     \
     independent of every input. */                                                               \
  X(HRESULT, ConvertToDatums, (ZOVListValZOVISpecObject_var * &oDatums, int iIsolate), (oDatums, iIsolate))
#define ZOVILudDatum_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudDatum_OPS(X)
ZOVDeclareInterface(ZOVILudDatum, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudDatum_OPS, "")

#endif
