#ifndef ZOVIExternalView_h
#define ZOVIExternalView_h
// An object's own split of the specifications it uses into internal ones (aggregated under it)
// and external ones, in the context of the given objects (empty: the object alone).
#include "ZOVSpecTypes.h"

#define ZOVIExternalView_OPS(X)                                                                       \
  X(HRESULT, ListExternalSpecifications, (const ZOVListValZOVISpecObject_var& iContext,               \
                                          ZOVListValZOVISpecObject_var& ioInternal,                    \
                                          ZOVListValZOVISpecObject_var& ioExternal),                   \
    (iContext, ioInternal, ioExternal))
#define ZOVIExternalView_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIExternalView_OPS(X)
ZOVDeclareInterface(ZOVIExternalView, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIExternalView_OPS, "")

#endif
