#ifndef ZOVPrtModifyAnchorTypeNotification_h
#define ZOVPrtModifyAnchorTypeNotification_h
// The anchor type of a hole changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyAnchorTypeNotification, ZOVPrtModifyAfterNotification);

#endif
