#ifndef ZOVPrtHoleStandardServices_h
#define ZOVPrtHoleStandardServices_h
// Hole standards: the standard files of a hole type ("SimpleHole", "TaperedHole", "CounterBoredHole",
// "CounterSunkHole", "CounterDrilledHole"; the platform's standard lookup), and the valuation of a
// hole from one size of its geometric standard (the hole's "GeometricStandard", the file name without
// extension; "GeometricDescription", the size).
//
// Columns read (a missing or empty cell leaves its parameter as it is): "MainDiameter" the diameter,
// "MainDepth" a length limit's depth, "BottomAngle" a V bottom of that angle; tapped sizes
// "ThreadDiameter", "ThreadDepth", "Pitch" and "ThreadDescription" make the hole threaded; by type
// "TaperedAngle", "AnchorPoint", "CounterBoredDiameter", "CounterBoredDepth", "CounterSunkDepth",
// "CounterSunkAngle", "CounterSunkDiameter", "CounterDrilledDiameter", "CounterDrilledDepth",
// "CounterDrilledAngle" and "Mode".
#include "ZOVISpecObject.h"
#include "ZOVUnicodeString.h"

// The standard type name of a hole type code; null outside 0 to 4.
ZOV_EXPORT const char* ZOVPrtHoleStandardType(int iHoleType);

// Writes the dimensions of the size ioDescription of the hole's geometric standard into the hole,
// for the hole type (ioHoleType, the hole's own type when -1). E_FAIL for a null hole, a hole
// without standard, a standard that cannot be read (refused name, missing or malformed file) and a
// size the standard does not list; the hole is then left as it was.
ZOV_EXPORT HRESULT ValuateHoleParametersWithStandard(ZOVISpecObject_var& iHole, int& ioHoleType,
                                                     ZOVUnicodeString& ioDescription);

// Gives the hole the standard and size and valuates it; on E_FAIL (as above) the hole keeps its
// standard, size and dimensions.
ZOV_EXPORT HRESULT ZOVPrtSetHoleStandard(const ZOVISpecObject_var& iHole, const ZOVUnicodeString& iStandard,
                                         const ZOVUnicodeString& iDescription);

#endif
