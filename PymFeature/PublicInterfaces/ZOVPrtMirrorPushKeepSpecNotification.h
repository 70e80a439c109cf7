#ifndef ZOVPrtMirrorPushKeepSpecNotification_h
#define ZOVPrtMirrorPushKeepSpecNotification_h
// A mirror keeps its specification on a push.
#include "ZOVPrtModifyNotification.h"

ZOVPrtDeclareNotification(ZOVPrtMirrorPushKeepSpecNotification, ZOVPrtModifyNotification);

#endif
