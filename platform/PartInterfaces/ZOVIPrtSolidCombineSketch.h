#ifndef ZOVIPrtSolidCombineSketch_h
#define ZOVIPrtSolidCombineSketch_h
// The solid-combine check of a sketch: 0x20006 isolated point, 0x20001 no contour or a contour
// without edges, 0x20007 more than one contour, 0x20002 an open contour.
// 1 valid, 0 invalid; never throws for a bad sketch.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtSolidCombineSketch_OPS(X) \
  X(int, CheckSketch, (int& oCode), (oCode))
#define ZOVIPrtSolidCombineSketch_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSolidCombineSketch_OPS(X)
ZOVDeclareInterface(ZOVIPrtSolidCombineSketch, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSolidCombineSketch_OPS, "")

#endif
