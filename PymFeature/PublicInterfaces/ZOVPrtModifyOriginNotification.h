#ifndef ZOVPrtModifyOriginNotification_h
#define ZOVPrtModifyOriginNotification_h
// The origin of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyOriginNotification, ZOVPrtModifyAfterNotification);

#endif
