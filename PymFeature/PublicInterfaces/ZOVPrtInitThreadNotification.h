/*
 * Declares a notification type by macro, building on ZOVPrtModifyAfterNotification from the
 * included header.
 */
#ifndef ZOVPrtInitThreadNotification_h
#define ZOVPrtInitThreadNotification_h
// A thread was initialised.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtInitThreadNotification, ZOVPrtModifyAfterNotification);

#endif
