#ifndef ZOVInterfaceEvents_h
#define ZOVInterfaceEvents_h
// Access to an object's callback manager, for senders of notifications:
//
//   ZOVInterfaceEvents_var events = feature;
//   ZOVCallbackManager* mgr = events ? events->GetCallbackManager() : nullptr;
//   if (mgr) mgr->DispatchCallbacks(&notification, feature);
//
// A base object answers it natively by deriving from ZOVInterfaceEventsImpl; a class answering it
// through the dictionary implements GetCallbackManager (ZOVGetCallbackManager of its base object).
#include "ZOVCallbackManager.h"
#include "ZOVInterface.h"

// GetCallbackManager: the object's manager (borrowed), or null when it has none.
#define ZOVInterfaceEvents_OPS(X) X(ZOVCallbackManager*, GetCallbackManager, (), ())
#define ZOVInterfaceEvents_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVInterfaceEvents_OPS(X)
ZOVDeclareInterface(ZOVInterfaceEvents, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVInterfaceEvents_OPS, "")

// Native answer: the base object's own manager, made on first use.
class ZOV_EXPORT ZOVInterfaceEventsImpl : public virtual ZOVInterfaceEvents {
 public:
  ZOVCallbackManager* GetCallbackManager() override;
};

#endif
