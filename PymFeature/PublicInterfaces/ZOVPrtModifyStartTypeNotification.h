#ifndef ZOVPrtModifyStartTypeNotification_h
#define ZOVPrtModifyStartTypeNotification_h
// The type of a feature's start limit changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyStartTypeNotification, ZOVPrtModifyAfterNotification);

#endif
