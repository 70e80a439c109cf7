#ifndef ZOVPrtModifyOffsetFromNotification_h
#define ZOVPrtModifyOffsetFromNotification_h
// The offset reference of a limit changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyOffsetFromNotification, ZOVPrtModifyAfterNotification);

#endif
