#ifndef ZOVPrtModifyThreadPositionNotification_h
#define ZOVPrtModifyThreadPositionNotification_h
// The position of a thread changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyThreadPositionNotification, ZOVPrtModifyAfterNotification);

#endif
