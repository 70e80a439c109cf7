#ifndef ZOVPrtModifyEndInitNotification_h
#define ZOVPrtModifyEndInitNotification_h
// The limiting element of a feature's end limit changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyEndInitNotification, ZOVPrtModifyAfterNotification);

#endif
