#ifndef ZOVPrtPatternNames_h
#define ZOVPrtPatternNames_h
// Names the part library gives the patterns' part-level defaults, their design-intent attribute,
// their stored lengths and their list attributes.
#include "ZOVPrtStartUpNames.h"
#include "ZOVTypes.h"

extern ZOV_EXPORT const char StrRectPatt[];      // "RectPatt"
extern ZOV_EXPORT const char StrCircPatt[];      // "CircPatt"
extern ZOV_EXPORT const char StrUserPatt[];      // "UserPatt"
extern ZOV_EXPORT const char StrDesignIntent[];  // "DesignIntent"

// Suffixes of the defaults' names (prefix "_" suffix), the rectangular pattern's stored lengths
// and parameters, and the list attributes; those the part library already names are its constants.
inline const char* const StrNb1 = strNb1;
inline const char* const StrNb2 = strNb2;
inline const char* const StrStep1 = strStep1;
inline const char* const StrStep2 = strStep2;
inline const char* const StrLength1 = strLength1;
inline const char* const StrLength2 = strLength2;
inline const char* const StrDir1Length1 = strDir1Length1;
inline const char* const StrDir2Length2 = strDir2Length2;
extern ZOV_EXPORT const char StrNbr[];          // "Nbr"
extern ZOV_EXPORT const char StrNba[];          // "Nba"
extern ZOV_EXPORT const char StrStepr[];        // "Stepr"
extern ZOV_EXPORT const char StrStepa[];        // "Stepa"
inline const char* const StrNbCopy = strNbCopy;
inline const char* const StrNu = strNu;
inline const char* const StrNv = strNv;
inline const char* const Stri = stri;
inline const char* const Strj = strj;
inline const char* const StrAngleXY = strAngleXY;
inline const char* const StrNr = strRadialPosition;
inline const char* const StrNa = strAngularPosition;
inline const char* const StrLengthr = strRadialLength;
inline const char* const StrLengtha = strAngularLength;
// The pattern spacing's start-up and its two parameters.
inline const char* const StrPatternSpacing = strPatternSpacing;
inline const char* const StrInstanceSpacing = strInstanceSpacing;
inline const char* const StrInstanceNumber = strInstanceNumber;
extern ZOV_EXPORT const char StrLstSpec[];      // "ListSpec"
extern ZOV_EXPORT const char StrLstSpecItem[];  // "ListSpecItem"

#endif
