#ifndef ZOVPrtModifyCDModeNotification_h
#define ZOVPrtModifyCDModeNotification_h
// The counterdrilled mode of a hole changed.
#include "ZOVPrtModifyNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyCDModeNotification, ZOVPrtModifyNotification);

#endif
