#ifndef ZOVPrtModifyEndTypeNotification_h
#define ZOVPrtModifyEndTypeNotification_h
// The type of a feature's end limit changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyEndTypeNotification, ZOVPrtModifyAfterNotification);

#endif
