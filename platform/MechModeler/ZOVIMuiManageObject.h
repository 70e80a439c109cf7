#ifndef ZOVIMuiManageObject_h
#define ZOVIMuiManageObject_h
// How the user interface manages an object of an older kind: whether it takes it over and its
// own handling of it.
#include "ZOVSpecTypes.h"

#define ZOVIMuiManageObject_OPS(X)                                          \
  /* 0: the user interface handles the object as any other feature. */     \
  X(int, IsManagedApart, (), ())                                            \
  /* The object's own handling; E_FAIL when it has none. */                \
  X(HRESULT, Manage, (), ())
#define ZOVIMuiManageObject_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMuiManageObject_OPS(X)
ZOVDeclareInterface(ZOVIMuiManageObject, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMuiManageObject_OPS, "")

#endif
