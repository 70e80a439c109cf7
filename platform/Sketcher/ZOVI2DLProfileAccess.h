#ifndef ZOVI2DLProfileAccess_h
#define ZOVI2DLProfileAccess_h
// Marks a profile of a 2D layout (a drawing view's profile used as a sketch); no operation.
#include "ZOVInterface.h"

ZOVDeclareInterface(ZOVI2DLProfileAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
