#ifndef ZOVIPrtRevolProfile_h
#define ZOVIPrtRevolProfile_h
// The shaft and groove family of a profile: the revolution rule for the point and direction, the
// revolution check (flag 1: an open single contour must end on the revolution's axis, else 0x20003;
// 0x30002 isolated point, 0x20001 no contour, 0x30001 elements on different planes, contours on both
// sides of the axis or a contour without edges, 0x20004 an open contour among several), and the test
// of an open profile closed by the axis (0, or E_FAIL when the profile cannot be closed).
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtRevolProfile_OPS(X) \
  X(int, GetPointAndDirection, (const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection, int& oCode), (iElement, oPoint, oDirection, oCode)) \
  X(int, CheckProfile, (int iFlag, int& oCode), (iFlag, oCode)) \
  X(HRESULT, CheckOpenProfileForRevolution, (), ())
#define ZOVIPrtRevolProfile_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtRevolProfile_OPS(X)
ZOVDeclareInterface(ZOVIPrtRevolProfile, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtRevolProfile_OPS, "")

#endif
