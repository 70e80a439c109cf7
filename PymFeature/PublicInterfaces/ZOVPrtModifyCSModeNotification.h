#ifndef ZOVPrtModifyCSModeNotification_h
#define ZOVPrtModifyCSModeNotification_h
// The countersunk mode of a hole changed.
#include "ZOVPrtModifyNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyCSModeNotification, ZOVPrtModifyNotification);

#endif
