#ifndef ZOVPrtModifyUpgradeRevolNotification_h
#define ZOVPrtModifyUpgradeRevolNotification_h
// A revolution feature was upgraded.
#include "ZOVPrtModifyNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyUpgradeRevolNotification, ZOVPrtModifyNotification);

#endif
