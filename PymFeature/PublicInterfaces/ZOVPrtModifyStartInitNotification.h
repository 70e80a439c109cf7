#ifndef ZOVPrtModifyStartInitNotification_h
#define ZOVPrtModifyStartInitNotification_h
// The limiting element of a feature's start limit changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyStartInitNotification, ZOVPrtModifyAfterNotification);

#endif
