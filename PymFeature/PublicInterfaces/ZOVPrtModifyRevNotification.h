#ifndef ZOVPrtModifyRevNotification_h
#define ZOVPrtModifyRevNotification_h
// A feature's direction or axis was reversed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyRevNotification, ZOVPrtModifyAfterNotification);

#endif
