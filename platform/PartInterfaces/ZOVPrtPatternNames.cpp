#include "ZOVPrtPatternNames.h"

const char StrRectPatt[] = "RectPatt";
const char StrCircPatt[] = "CircPatt";
const char StrUserPatt[] = "UserPatt";
const char StrDesignIntent[] = "DesignIntent";
const char StrNb1[] = "Nb1";
const char StrNb2[] = "Nb2";
const char StrStep1[] = "Step1";
const char StrStep2[] = "Step2";
const char StrLength1[] = "Length1";
const char StrLength2[] = "Length2";
const char StrDir1Length1[] = "Dir1Length1";
const char StrDir2Length2[] = "Dir2Length2";
const char StrNbr[] = "Nbr";
const char StrNba[] = "Nba";
const char StrStepr[] = "Stepr";
const char StrStepa[] = "Stepa";
const char StrNbCopy[] = "NbCopy";
const char StrLstSpec[] = "ListSpec";
const char StrLstSpecItem[] = "ListSpecItem";
