#ifndef ZOVPrtModifyAxisNotification_h
#define ZOVPrtModifyAxisNotification_h
// The axis of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyAxisNotification, ZOVPrtModifyAfterNotification);

#endif
