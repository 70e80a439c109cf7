#ifndef ZOVPrtModifyDirectionNotification_h
#define ZOVPrtModifyDirectionNotification_h
// The direction of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyDirectionNotification, ZOVPrtModifyAfterNotification);

#endif
