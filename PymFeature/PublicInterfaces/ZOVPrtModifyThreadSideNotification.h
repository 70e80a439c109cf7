#ifndef ZOVPrtModifyThreadSideNotification_h
#define ZOVPrtModifyThreadSideNotification_h
// The thread side of a hole changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyThreadSideNotification, ZOVPrtModifyAfterNotification);

#endif
