/*
 * Accepts a stiffener profile only if it is one open contour with edges and no isolated point.
 */
#include "ZOVPrtStiffenerProfile.h"

#include "ZOVIPrtStiffenerProfile.h"

ZOVImplementClass(ZOVPrtStiffenerProfile, CodeExtension, ZOVBaseUnknown, "Profile");
ZOVImplementTIE(ZOVIPrtStiffenerProfile, ZOVPrtStiffenerProfile);

ZOVPrtStiffenerProfile::ZOVPrtStiffenerProfile() = default;
ZOVPrtStiffenerProfile::~ZOVPrtStiffenerProfile() = default;

int ZOVPrtStiffenerProfile::CheckProfile(int, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  int n = GetNbContours();
  if (n == 0) return oCode = 0x20001, 0;
  if (n > 1) return oCode = 0x20004, 0;
  // The reverse of the solid combine rule: here the closed contour is the one refused.
  if (IsContourClosed(1)) return oCode = 0x20003, 0;
  if (ContourEdgeCount(1) == 0) return oCode = 0x20001, 0;
  return 1;
}
