#ifndef ZOVPrtPatternNames_h
#define ZOVPrtPatternNames_h
// Names the part library gives the patterns' part-level defaults, their design-intent attribute,
// their stored lengths and their list attributes.
#include "ZOVTypes.h"

extern ZOV_EXPORT const char StrRectPatt[];      // "RectPatt"
extern ZOV_EXPORT const char StrCircPatt[];      // "CircPatt"
extern ZOV_EXPORT const char StrUserPatt[];      // "UserPatt"
extern ZOV_EXPORT const char StrDesignIntent[];  // "DesignIntent"

// Suffixes of the defaults' names (prefix "_" suffix), the rectangular pattern's stored lengths
// and parameters, and the list attributes.
extern ZOV_EXPORT const char StrNb1[];          // "Nb1"
extern ZOV_EXPORT const char StrNb2[];          // "Nb2"
extern ZOV_EXPORT const char StrStep1[];        // "Step1"
extern ZOV_EXPORT const char StrStep2[];        // "Step2"
extern ZOV_EXPORT const char StrLength1[];      // "Length1"
extern ZOV_EXPORT const char StrLength2[];      // "Length2"
extern ZOV_EXPORT const char StrDir1Length1[];  // "Dir1Length1"
extern ZOV_EXPORT const char StrDir2Length2[];  // "Dir2Length2"
extern ZOV_EXPORT const char StrNbr[];          // "Nbr"
extern ZOV_EXPORT const char StrNba[];          // "Nba"
extern ZOV_EXPORT const char StrStepr[];        // "Stepr"
extern ZOV_EXPORT const char StrStepa[];        // "Stepa"
extern ZOV_EXPORT const char StrNbCopy[];       // "NbCopy"
extern ZOV_EXPORT const char StrLstSpec[];      // "ListSpec"
extern ZOV_EXPORT const char StrLstSpecItem[];  // "ListSpecItem"

#endif
