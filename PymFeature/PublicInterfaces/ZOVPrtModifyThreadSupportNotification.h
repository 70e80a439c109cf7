#ifndef ZOVPrtModifyThreadSupportNotification_h
#define ZOVPrtModifyThreadSupportNotification_h
// The support face of a thread changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyThreadSupportNotification, ZOVPrtModifyAfterNotification);

#endif
