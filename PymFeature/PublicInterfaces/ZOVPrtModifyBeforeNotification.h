#ifndef ZOVPrtModifyBeforeNotification_h
#define ZOVPrtModifyBeforeNotification_h
// Root of the changes reported before they are made.
#include "ZOVPrtModifyNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyBeforeNotification, ZOVPrtModifyNotification);

#endif
