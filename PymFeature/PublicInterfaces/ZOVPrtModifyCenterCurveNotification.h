#ifndef ZOVPrtModifyCenterCurveNotification_h
#define ZOVPrtModifyCenterCurveNotification_h
// The center curve of a feature changed.
#include "ZOVPrtModifyAfterNotification.h"

ZOVPrtDeclareNotification(ZOVPrtModifyCenterCurveNotification, ZOVPrtModifyAfterNotification);

#endif
