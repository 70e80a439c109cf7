#ifndef ZOVPrtModifyStructureNotification_h
#define ZOVPrtModifyStructureNotification_h
// The structure of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyStructureNotification, ZOVPrtModifyAfterNotification);

#endif
