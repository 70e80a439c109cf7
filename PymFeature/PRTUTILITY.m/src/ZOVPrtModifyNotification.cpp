/*
 * Hands a modification notification to the callback manager of the feature's events interface, and
 * returns 0 when the feature, the interface or the manager is missing.
 */
#include "ZOVPrtModifyNotification.h"

#include "ZOVInterfaceEvents.h"

ZOVPrtImplementNotification(ZOVPrtModifyNotification, ZOVNotification)

int ZOVPrtDispatchModifyNotification(ZOVBaseUnknown* iFeature, ZOVNotification& iNotification) {
  if (!iFeature) return 0;
  ZOVInterfaceEvents_var events(iFeature);
  if (!events) return 0;
  ZOVCallbackManager* manager = events->GetCallbackManager();
  if (!manager) return 0;
  return manager->DispatchCallbacks(&iNotification, iFeature);
}
