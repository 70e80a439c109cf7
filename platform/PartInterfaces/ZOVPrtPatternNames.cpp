#include "ZOVPrtPatternNames.h"

const char StrRectPatt[] = "RectPatt";
const char StrCircPatt[] = "CircPatt";
const char StrUserPatt[] = "UserPatt";
const char StrDesignIntent[] = "DesignIntent";
