#ifndef ZOVPrtModifyManipNotification_h
#define ZOVPrtModifyManipNotification_h
// A feature was changed by manipulation.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyManipNotification, ZOVPrtModifyAfterNotification);

#endif
