#ifndef ZOVIPrtAlign_h
#define ZOVIPrtAlign_h
// The align feature's own data: the context it was created for (its integer attribute
// "AlignContext"; 0 in the procedural view, 4 for a volume placed in a geometrical set).
#include "ZOVSpecTypes.h"

#define ZOVIPrtAlign_OPS(X)                        \
  X(HRESULT, SetContext, (int iContext), (iContext)) \
  X(HRESULT, GetContext, (int& oContext), (oContext))
#define ZOVIPrtAlign_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtAlign_OPS(X)
ZOVDeclareInterface(ZOVIPrtAlign, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtAlign_OPS, "")

#endif
