#ifndef ZOVIModelEvents_h
#define ZOVIModelEvents_h
// Model events of a part: its listeners are told that an object of the model was modified, is
// deleted, or has its constraints removed, and receive the viewers' notifications (ZOVCreate,
// ZOVDelete).
#include "ZOVModelNotification.h"
#include "ZOVSpecTypes.h"

#define ZOVIModelEvents_OPS(X)                                                  \
  X(HRESULT, DispatchModify, (ZOVBaseUnknown * iObject), (iObject))             \
  X(HRESULT, DispatchDelete, (ZOVBaseUnknown * iObject), (iObject))             \
  X(HRESULT, DispatchRemoveConstraint, (ZOVBaseUnknown * iObject), (iObject)) \
  X(HRESULT, Dispatch, (ZOVModelNotification & iNotification), (iNotification))
#define ZOVIModelEvents_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIModelEvents_OPS(X)
ZOVDeclareInterface(ZOVIModelEvents, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIModelEvents_OPS, "")

#endif
