#ifndef ZOVPrtHoleStandardServices_h
#define ZOVPrtHoleStandardServices_h
// Hole standards: the standard type names of the hole types ("SimpleHole", "TaperedHole",
// "CounterBoredHole", "CounterSunkHole", "CounterDrilledHole"; the platform's standard lookup), and
// the valuation of a hole from one size of its geometric standard (the hole's "GeometricStandard",
// the design table it refers to, named by the standard's file without extension;
// "GeometricDescription", the size) through that table.
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVUnicodeString.h"

// The standard type name of a hole type code; null outside 0 to 4.
ZOV_EXPORT const char* ZOVPrtHoleStandardType(int iHoleType);

// Writes the size ioDescription of the hole's standard table into the hole, for the type ioHoleType:
// the valuation of the type and of the table's layout (nothing for a type outside 0 to 4). E_FAIL for
// a null hole, a hole without standard, and a size the standard does not list.
ZOV_EXPORT HRESULT ValuateHoleParametersWithStandard(ZOVISpecObject_var& iHole, int& ioHoleType,
                                                     ZOVUnicodeString& ioDescription);

// The hole's geometric description, the string parameter under its "GeometricDescription"; with
// iCreate a hole without one gets one (empty, its child). Null when there is none.
ZOV_EXPORT ZOVIVogParm_var ZOVPrtHoleGeometricDescription(const ZOVISpecObject_var& iHole, bool iCreate);

// Gives the hole the part's table of the named standard (stored in the part when it is not yet) and
// the size, and valuates it; on E_FAIL (as above, or a standard whose table cannot be made) the hole
// keeps its standard, size and dimensions.
ZOV_EXPORT HRESULT ZOVPrtSetHoleStandard(const ZOVISpecObject_var& iHole, const ZOVUnicodeString& iStandard,
                                         const ZOVUnicodeString& iDescription);

#endif
