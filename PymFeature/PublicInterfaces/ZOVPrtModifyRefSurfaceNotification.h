#ifndef ZOVPrtModifyRefSurfaceNotification_h
#define ZOVPrtModifyRefSurfaceNotification_h
// The reference surface of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyRefSurfaceNotification, ZOVPrtModifyAfterNotification);

#endif
