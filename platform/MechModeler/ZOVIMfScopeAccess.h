#ifndef ZOVIMfScopeAccess_h
#define ZOVIMfScopeAccess_h
// Access to a feature's scope in the naming graph.
#include "ZOVIGeometricalElement.h"

#define ZOVIMfScopeAccess_OPS(X) X(ZOVBrpScope*, GetScope, (), ())
#define ZOVIMfScopeAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfScopeAccess_OPS(X)
ZOVDeclareInterface(ZOVIMfScopeAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfScopeAccess_OPS, "")

#endif
