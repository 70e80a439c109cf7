#ifndef ZOVPrtModifySymNotification_h
#define ZOVPrtModifySymNotification_h
// The symmetry of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifySymNotification, ZOVPrtModifyAfterNotification);

#endif
