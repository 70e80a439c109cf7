#ifndef ZOVIPrtRevolSketch_h
#define ZOVIPrtRevolSketch_h
// The shaft and groove check of a sketch (flag not used): 0x20006 isolated point, 0x20001 no
// contour or a contour without edges, 0x20004 an open contour among several.
// 1 valid, 0 invalid; never throws for a bad sketch.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtRevolSketch_OPS(X) \
  X(int, CheckSketch, (int iFlag, int& oCode), (iFlag, oCode))
#define ZOVIPrtRevolSketch_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtRevolSketch_OPS(X)
ZOVDeclareInterface(ZOVIPrtRevolSketch, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtRevolSketch_OPS, "")

#endif
