#ifndef ZOVPrtModifyOffsetNotification_h
#define ZOVPrtModifyOffsetNotification_h
// The offset of a limit changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyOffsetNotification, ZOVPrtModifyAfterNotification);

#endif
