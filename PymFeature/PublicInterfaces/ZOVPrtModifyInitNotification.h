#ifndef ZOVPrtModifyInitNotification_h
#define ZOVPrtModifyInitNotification_h
// The limiting element of a limit changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyInitNotification, ZOVPrtModifyAfterNotification);

#endif
