/*
 * Defines the pattern name strings; the header's extern declarations give these const arrays the
 * external linkage they would otherwise lack.
 */
#include "ZOVPrtPatternNames.h"

const char StrRectPatt[] = "RectPatt";
const char StrCircPatt[] = "CircPatt";
const char StrUserPatt[] = "UserPatt";
const char StrDesignIntent[] = "DesignIntent";
const char StrNbr[] = "Nbr";
const char StrNba[] = "Nba";
const char StrStepr[] = "Stepr";
const char StrStepa[] = "Stepa";
const char StrLstSpec[] = "ListSpec";
const char StrLstSpecItem[] = "ListSpecItem";
