#ifndef ZOVIPrtRevolMonoDimPlanarResult_h
#define ZOVIPrtRevolMonoDimPlanarResult_h
// The shaft and groove check of a planar wireframe element (iFlag not read). Codes: 0x20001 no contour or a contour without edges, 0x20007 an open contour among several.
// 1 when the element suits the family, else 0 with oErrorId; never throws.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtRevolMonoDimPlanarResult_OPS(X) X(int, CheckContours, (int iFlag, int& oErrorId), (iFlag, oErrorId))
#define ZOVIPrtRevolMonoDimPlanarResult_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtRevolMonoDimPlanarResult_OPS(X)
ZOVDeclareInterface(ZOVIPrtRevolMonoDimPlanarResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtRevolMonoDimPlanarResult_OPS, "")

#endif
