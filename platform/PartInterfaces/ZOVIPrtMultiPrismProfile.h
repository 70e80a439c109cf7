#ifndef ZOVIPrtMultiPrismProfile_h
#define ZOVIPrtMultiPrismProfile_h
// The multi-pad and multi-pocket family of a profile: its check (flag not used). Codes: 0x30002
// isolated point, 0x30003 no contour, 0x30001 elements on different planes or a contour without
// edges, 0x30004 any open contour.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtMultiPrismProfile_OPS(X) \
  X(int, CheckProfile, (int iFlag, int& oCode), (iFlag, oCode))
#define ZOVIPrtMultiPrismProfile_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtMultiPrismProfile_OPS(X)
ZOVDeclareInterface(ZOVIPrtMultiPrismProfile, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtMultiPrismProfile_OPS, "")

#endif
