#ifndef ZOVIPrtSweepProfile_h
#define ZOVIPrtSweepProfile_h
// The rib and slot family of a profile: the base rule for the point and direction and its check
// (flag 1: a single contour must be closed). Codes: 0x20006 isolated point, 0x20001 no contour or a
// contour without edges, 0x20008 an open contour among several, 0x20002 an open single contour with
// the flag.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtSweepProfile_OPS(X) \
  X(int, GetPointAndDirection, (const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection, int& oCode), (iElement, oPoint, oDirection, oCode)) \
  X(int, CheckProfile, (int iFlag, int& oCode), (iFlag, oCode))
#define ZOVIPrtSweepProfile_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSweepProfile_OPS(X)
ZOVDeclareInterface(ZOVIPrtSweepProfile, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSweepProfile_OPS, "")

#endif
