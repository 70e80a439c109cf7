#ifndef ZOVIMfActivityRestore_h
#define ZOVIMfActivityRestore_h
// Restores a feature's subscription to its activity parameter after the feature was read back.
#include "ZOVSpecTypes.h"

#define ZOVIMfActivityRestore_OPS(X) X(HRESULT, RestoreActivitySubscription, (), ())
#define ZOVIMfActivityRestore_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfActivityRestore_OPS(X)
ZOVDeclareInterface(ZOVIMfActivityRestore, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfActivityRestore_OPS, "")

#endif
