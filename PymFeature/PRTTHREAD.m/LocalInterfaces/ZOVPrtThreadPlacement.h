#ifndef ZOVPrtThreadPlacement_h
#define ZOVPrtThreadPlacement_h
// Where the last successful build of a thread placed it: the axis point in its limit plane and the
// direction into its support. E_FAIL for an object that is no thread or a thread never built.
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVSpecTypes.h"

HRESULT ZOVPrtGetThreadPlacement(const ZOVISpecObject_var& iThread, ZOVMathPoint& oPoint, ZOVMathVector& oDirection);
// All that the last successful build found; E_FAIL as above.
HRESULT ZOVPrtGetThreadResult(const ZOVISpecObject_var& iThread, ZOVPrtThreadResult& oResult);

#endif
