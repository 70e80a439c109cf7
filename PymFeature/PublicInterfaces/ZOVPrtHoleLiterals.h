#ifndef ZOVPrtHoleLiterals_h
#define ZOVPrtHoleLiterals_h
// The magnitudes of the hole's literal attributes: "NewDiameter", "NewThreadDepth",
// "NewDiameterThread" and "NewPas" hold lengths (stored in mm). The literal parameters of those
// attributes take their type from this declaration, whoever makes them first (the hole's
// valuation, its build's initialisation or a reader), so every maker calls it before.
#include "ZOVTypes.h"

ZOV_EXPORT void ZOVPrtDeclareHoleLiterals();

#endif
