#ifndef ZOVPrtModifyManipHoleOriginNotification_h
#define ZOVPrtModifyManipHoleOriginNotification_h
// The origin of a hole was moved by manipulation.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyManipHoleOriginNotification, ZOVPrtModifyAfterNotification);

#endif
