#ifndef ZOVPrtModifyThreadingNotification_h
#define ZOVPrtModifyThreadingNotification_h
// The threading of a hole was switched on or off.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyThreadingNotification, ZOVPrtModifyAfterNotification);

#endif
