#ifndef ZOVIPrtStiffenerSketch_h
#define ZOVIPrtStiffenerSketch_h
// The stiffener check of a sketch (flag not used): 0x20006 isolated point, 0x20001 no contour or
// a contour without edges, 0x20004 more than one contour, 0x20003 a closed contour.
// 1 valid, 0 invalid; never throws for a bad sketch.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtStiffenerSketch_OPS(X) \
  X(int, CheckSketch, (int iFlag, int& oCode), (iFlag, oCode))
#define ZOVIPrtStiffenerSketch_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtStiffenerSketch_OPS(X)
ZOVDeclareInterface(ZOVIPrtStiffenerSketch, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtStiffenerSketch_OPS, "")

#endif
