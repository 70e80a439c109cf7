#ifndef ZOVPrtModifyThreadTypeNotification_h
#define ZOVPrtModifyThreadTypeNotification_h
// The type of a thread changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyThreadTypeNotification, ZOVPrtModifyAfterNotification);

#endif
