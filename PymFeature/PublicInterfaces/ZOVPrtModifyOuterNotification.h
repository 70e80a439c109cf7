#ifndef ZOVPrtModifyOuterNotification_h
#define ZOVPrtModifyOuterNotification_h
// The outer side of a thin feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyOuterNotification, ZOVPrtModifyAfterNotification);

#endif
