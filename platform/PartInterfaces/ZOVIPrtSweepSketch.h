#ifndef ZOVIPrtSweepSketch_h
#define ZOVIPrtSweepSketch_h
// The rib and slot check of a sketch (flag 1: a closed profile is required): 0x20006 isolated
// point, 0x20001 no contour or a contour without edges, 0x20008 an open contour among several,
// 0x20002 an open single contour with the flag.
// 1 valid, 0 invalid; never throws for a bad sketch.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtSweepSketch_OPS(X) \
  X(int, CheckSketch, (int iFlag, int& oCode), (iFlag, oCode))
#define ZOVIPrtSweepSketch_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSweepSketch_OPS(X)
ZOVDeclareInterface(ZOVIPrtSweepSketch, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSweepSketch_OPS, "")

#endif
