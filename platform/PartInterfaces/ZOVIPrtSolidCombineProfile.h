#ifndef ZOVIPrtSolidCombineProfile_h
#define ZOVIPrtSolidCombineProfile_h
// The solid-combine family of a profile: its check. Codes: 0x30002 isolated point, 0x20001 no
// contour, 0x20007 more than one contour, 0x30001 elements on different planes or a contour without
// edges, 0x20002 an open contour.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"

#define ZOVIPrtSolidCombineProfile_OPS(X) \
  X(int, CheckProfile, (int& oCode), (oCode))
#define ZOVIPrtSolidCombineProfile_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSolidCombineProfile_OPS(X)
ZOVDeclareInterface(ZOVIPrtSolidCombineProfile, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSolidCombineProfile_OPS, "")

#endif
