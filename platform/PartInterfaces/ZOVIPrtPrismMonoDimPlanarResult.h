#ifndef ZOVIPrtPrismMonoDimPlanarResult_h
#define ZOVIPrtPrismMonoDimPlanarResult_h
// The pad and pocket check of a planar wireframe element (iFlag non-zero: a single contour must be closed). Codes: 0x20001 no contour or a contour without edges, 0x20004 an open contour among several, 0x20002 an open single contour with the flag.
// 1 when the element suits the family, else 0 with oErrorId; never throws.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtPrismMonoDimPlanarResult_OPS(X) X(int, CheckContours, (int iFlag, int& oErrorId), (iFlag, oErrorId))
#define ZOVIPrtPrismMonoDimPlanarResult_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPrismMonoDimPlanarResult_OPS(X)
ZOVDeclareInterface(ZOVIPrtPrismMonoDimPlanarResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtPrismMonoDimPlanarResult_OPS, "")

#endif
