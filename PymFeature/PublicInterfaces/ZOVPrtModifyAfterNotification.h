#ifndef ZOVPrtModifyAfterNotification_h
#define ZOVPrtModifyAfterNotification_h
// Root of the changes reported after they are made.
#include "ZOVPrtModifyNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyAfterNotification, ZOVPrtModifyNotification);

#endif
