#ifndef ZOVIPrtPrismProfile_h
#define ZOVIPrtPrismProfile_h
// The pad and pocket family of a profile: the prism rule for the point and direction (an open single
// contour answers through its prism contour) and the prism check (flag 1: a closed profile is
// required). Check codes: 0x30002 isolated point, 0x20001 no contour, 0x30001 elements on different
// planes or a contour without edges, 0x30004 an open contour among several, 0x20002 an open contour
// with the flag.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtPrismProfile_OPS(X) \
  X(int, GetPointAndDirection, (const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection, int& oCode), (iElement, oPoint, oDirection, oCode)) \
  X(int, CheckProfile, (int iFlag, int& oCode), (iFlag, oCode))
#define ZOVIPrtPrismProfile_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPrismProfile_OPS(X)
ZOVDeclareInterface(ZOVIPrtPrismProfile, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPrismProfile_OPS, "")

#endif
