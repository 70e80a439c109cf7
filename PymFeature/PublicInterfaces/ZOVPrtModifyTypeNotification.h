#ifndef ZOVPrtModifyTypeNotification_h
#define ZOVPrtModifyTypeNotification_h
// A feature's type changed (sent after the change).
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyTypeNotification, ZOVPrtModifyAfterNotification);

#endif
