#ifndef ZOVIPatternAnchorPoint_h
#define ZOVIPatternAnchorPoint_h
// The anchor point that a library placing a pattern in its own context gives it (patterns of
// assembled bodies): answered on the pattern feature by that library, not by the part library.
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVIPatternAnchorPoint_OPS(X) X(HRESULT, GetAnchorPoint, (ZOVMathPoint & oPoint), (oPoint))
#define ZOVIPatternAnchorPoint_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPatternAnchorPoint_OPS(X)
ZOVDeclareInterface(ZOVIPatternAnchorPoint, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPatternAnchorPoint_OPS, "")

#endif
