#ifndef ZOVIPrtStiffenerProfile_h
#define ZOVIPrtStiffenerProfile_h
// The stiffener family of a profile: the base rule for the point and direction and its check (flag
// not used). Codes: 0x20006 isolated point, 0x20001 no contour or a contour without edges, 0x20004
// more than one contour, 0x20003 a closed contour.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtStiffenerProfile_OPS(X) \
  X(int, GetPointAndDirection, (const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection, int& oCode), (iElement, oPoint, oDirection, oCode)) \
  X(int, CheckProfile, (int iFlag, int& oCode), (iFlag, oCode))
#define ZOVIPrtStiffenerProfile_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtStiffenerProfile_OPS(X)
ZOVDeclareInterface(ZOVIPrtStiffenerProfile, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtStiffenerProfile_OPS, "")

#endif
