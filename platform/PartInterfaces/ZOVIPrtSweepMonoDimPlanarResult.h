#ifndef ZOVIPrtSweepMonoDimPlanarResult_h
#define ZOVIPrtSweepMonoDimPlanarResult_h
// The rib and slot check of a planar wireframe element, the same as the pad's (iFlag non-zero: a single contour must be closed). Codes: 0x20001 no contour or a contour without edges, 0x20004 an open contour among several, 0x20002 an open single contour with the flag.
// 1 when the element suits the family, else 0 with oErrorId; never throws.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtSweepMonoDimPlanarResult_OPS(X) X(int, CheckContours, (int iFlag, int& oErrorId), (iFlag, oErrorId))
#define ZOVIPrtSweepMonoDimPlanarResult_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSweepMonoDimPlanarResult_OPS(X)
ZOVDeclareInterface(ZOVIPrtSweepMonoDimPlanarResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtSweepMonoDimPlanarResult_OPS, "")

#endif
