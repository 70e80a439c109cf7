#ifndef ZOVIMfTool_h
#define ZOVIMfTool_h
// The feature side of a body (a "MechanicalTool"): the feature its chain is handed over to.
#include "ZOVSpecTypes.h"

#define ZOVIMfTool_OPS(X)                                                                           \
  /* Hands the tool its chain up to iFeature, one of its shape features: from the tool's first     \
     shape feature to iFeature, each takes the result of the shape feature before it (the first    \
     keeps a result entering from outside the tool); the features after iFeature are left as they  \
     are. S_OK; E_INVALIDARG for a null feature or one that is no shape feature of the tool. */     \
  X(HRESULT, SetFeature, (ZOVISpecObject * iFeature), (iFeature))
#define ZOVIMfTool_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfTool_OPS(X)
ZOVDeclareInterface(ZOVIMfTool, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfTool_OPS, "")

#endif
