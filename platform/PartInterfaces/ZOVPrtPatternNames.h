#ifndef ZOVPrtPatternNames_h
#define ZOVPrtPatternNames_h
// Names the part library gives the patterns' part-level defaults and their design-intent attribute.
#include "ZOVTypes.h"

extern ZOV_EXPORT const char StrRectPatt[];      // "RectPatt"
extern ZOV_EXPORT const char StrCircPatt[];      // "CircPatt"
extern ZOV_EXPORT const char StrUserPatt[];      // "UserPatt"
extern ZOV_EXPORT const char StrDesignIntent[];  // "DesignIntent"

#endif
