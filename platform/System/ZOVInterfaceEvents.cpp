/*
 * Hands the callback-manager request on to ZOVGetCallbackManager with the base object behind this
 * interface.
 */
#include "ZOVInterfaceEvents.h"

ZOVCallbackManager* ZOVInterfaceEventsImpl::GetCallbackManager() { return ZOVGetCallbackManager(GetBaseObject()); }
