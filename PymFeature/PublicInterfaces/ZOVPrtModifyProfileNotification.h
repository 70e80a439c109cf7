#ifndef ZOVPrtModifyProfileNotification_h
#define ZOVPrtModifyProfileNotification_h
// The profile of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyProfileNotification, ZOVPrtModifyAfterNotification);

#endif
