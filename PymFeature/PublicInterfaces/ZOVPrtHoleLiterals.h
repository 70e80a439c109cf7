#ifndef ZOVPrtHoleLiterals_h
#define ZOVPrtHoleLiterals_h
// The magnitudes of the literal attributes of holes and of their type objects: "NewDiameter",
// "NewThreadDepth", "NewDiameterThread", "NewPas", "NewDepth", "NewCounterSunkDiameter" and
// "NewCDSDiameter" hold lengths (stored in mm), "NewAngle" an angle (degrees). A literal parameter
// takes its type from this declaration, whoever makes it first (a valuation, the build's
// initialisation, a reader), so every maker calls it before.
#include "ZOVTypes.h"

ZOV_EXPORT void ZOVPrtDeclareHoleLiterals();

#endif
