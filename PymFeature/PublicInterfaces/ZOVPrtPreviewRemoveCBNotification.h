#ifndef ZOVPrtPreviewRemoveCBNotification_h
#define ZOVPrtPreviewRemoveCBNotification_h
// A preview's callbacks are to be removed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtPreviewRemoveCBNotification, ZOVPrtModifyAfterNotification);

#endif
