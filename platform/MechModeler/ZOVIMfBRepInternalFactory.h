#ifndef ZOVIMfBRepInternalFactory_h
#define ZOVIMfBRepInternalFactory_h
// The B-rep objects a part's container makes for its own features (answered by the part's container).
#include "ZOVSpecTypes.h"

#define ZOVIMfBRepInternalFactory_OPS(X)                                                                \
  /* A new intersection edge without operands in the container, made on a body feature (the feature's  \
     result-in, possibly empty); its resolution mode is 1 until set. The flags (ZOVMfFeaturizeFlags)  \
     are accepted: every object made here lives in the container until its owner removes it. */        \
  X(ZOVISpecObject_var, CreateIntersectionEdge, (int iFlags, const ZOVISpecObject_var& iOn), (iFlags, iOn))
#define ZOVIMfBRepInternalFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfBRepInternalFactory_OPS(X)
ZOVDeclareInterface(ZOVIMfBRepInternalFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfBRepInternalFactory_OPS, "")

#endif
