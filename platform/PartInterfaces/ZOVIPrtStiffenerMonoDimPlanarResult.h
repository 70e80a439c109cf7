#ifndef ZOVIPrtStiffenerMonoDimPlanarResult_h
#define ZOVIPrtStiffenerMonoDimPlanarResult_h
// The stiffener check of a planar wireframe element (iFlag not read). Codes: 0x20001 no contour or a contour without edges, 0x20004 more than one contour, 0x20003 a closed contour.
// 1 when the element suits the family, else 0 with oErrorId; never throws.
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtStiffenerMonoDimPlanarResult_OPS(X) X(int, CheckContours, (int iFlag, int& oErrorId), (iFlag, oErrorId))
#define ZOVIPrtStiffenerMonoDimPlanarResult_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtStiffenerMonoDimPlanarResult_OPS(X)
ZOVDeclareInterface(ZOVIPrtStiffenerMonoDimPlanarResult, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtStiffenerMonoDimPlanarResult_OPS, "")

#endif
