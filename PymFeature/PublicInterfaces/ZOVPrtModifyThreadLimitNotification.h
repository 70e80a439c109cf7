#ifndef ZOVPrtModifyThreadLimitNotification_h
#define ZOVPrtModifyThreadLimitNotification_h
// The limit face of a thread changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyThreadLimitNotification, ZOVPrtModifyAfterNotification);

#endif
