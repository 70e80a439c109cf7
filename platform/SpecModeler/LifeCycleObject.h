#ifndef LifeCycleObject_h
#define LifeCycleObject_h
// Removal of a spec object from its model: taken out of its father's children, of every
// attribute pointing at it, and of its container; it dies when the last reference goes.
#include "ZOVSpecTypes.h"

#define LifeCycleObject_OPS(X) X(HRESULT, remove, (int iForCloseContext = 0), (iForCloseContext))
#define LifeCycleObject_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) LifeCycleObject_OPS(X)
ZOVDeclareInterface(LifeCycleObject, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, LifeCycleObject_OPS, "")

#endif
