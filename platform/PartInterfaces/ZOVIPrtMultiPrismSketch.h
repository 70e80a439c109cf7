#ifndef ZOVIPrtMultiPrismSketch_h
#define ZOVIPrtMultiPrismSketch_h
// The multi-pad and multi-pocket check of a sketch: 0x20006 isolated point, 0x20001 no edge or a
// wire crossing itself, 0x50001 when iLimit (not 0) is below the number of regions the sketch's
// regularised body bounds (iLimit 0: no region count).
// 1 valid, 0 invalid; never throws for a bad sketch.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtMultiPrismSketch_OPS(X) \
  X(int, CheckSketch, (int iLimit, int& oCode), (iLimit, oCode))
#define ZOVIPrtMultiPrismSketch_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtMultiPrismSketch_OPS(X)
ZOVDeclareInterface(ZOVIPrtMultiPrismSketch, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtMultiPrismSketch_OPS, "")

#endif
