#ifndef ZOVIPrtPrismSketch_h
#define ZOVIPrtPrismSketch_h
// The pad and pocket check of a sketch (flag 1: a closed profile is required). Codes: 0x20006
// isolated point, 0x20001 no contour or a contour without edges, 0x20004 an open contour among
// several, 0x20002 an open contour with the flag.
// 1 valid, 0 invalid; never throws for a bad sketch.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtPrismSketch_OPS(X) \
  X(int, CheckSketch, (int iFlag, int& oCode), (iFlag, oCode))
#define ZOVIPrtPrismSketch_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPrismSketch_OPS(X)
ZOVDeclareInterface(ZOVIPrtPrismSketch, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPrismSketch_OPS, "")

#endif
