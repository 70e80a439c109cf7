#ifndef ZOVPrtModifyBottomTypeNotification_h
#define ZOVPrtModifyBottomTypeNotification_h
// The bottom type of a hole changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyBottomTypeNotification, ZOVPrtModifyAfterNotification);

#endif
