#ifndef ZOVPrtModifyTypeBeforeNotification_h
#define ZOVPrtModifyTypeBeforeNotification_h
// A feature's type is about to change (sent before the change).
#include "ZOVPrtModifyBeforeNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyTypeBeforeNotification, ZOVPrtModifyBeforeNotification);

#endif
