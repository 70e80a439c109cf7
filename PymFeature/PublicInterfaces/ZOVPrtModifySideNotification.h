#ifndef ZOVPrtModifySideNotification_h
#define ZOVPrtModifySideNotification_h
// The side of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifySideNotification, ZOVPrtModifyAfterNotification);

#endif
