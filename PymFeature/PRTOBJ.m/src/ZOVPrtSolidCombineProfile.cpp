/*
 * Accepts a profile for a solid combine only if it is one closed contour with edges, its elements
 * lying on one plane and without isolated points.
 */
#include "ZOVPrtSolidCombineProfile.h"

#include "ZOVIPrtSolidCombineProfile.h"

ZOVImplementClass(ZOVPrtSolidCombineProfile, CodeExtension, ZOVBaseUnknown, "Profile");
ZOVImplementTIE(ZOVIPrtSolidCombineProfile, ZOVPrtSolidCombineProfile);

ZOVPrtSolidCombineProfile::ZOVPrtSolidCombineProfile() = default;
ZOVPrtSolidCombineProfile::~ZOVPrtSolidCombineProfile() = default;

int ZOVPrtSolidCombineProfile::CheckProfile(int& oCode) {
  oCode = 0;
  // Evaluated ahead of the point and contour tests that follow.
  EvaluateWireElements();
  if (GetNbIsolatedPoints() != 0) return oCode = 0x30002, 0;
  int n = GetNbContours();
  if (n == 0) return oCode = 0x20001, 0;
  if (n > 1) return oCode = 0x20007, 0;
  if (!AreElementsOnOnePlane()) return oCode = 0x30001, 0;
  // Only n equal to 1 gets here, so the loop runs once.
  for (int i = 1; i <= n; ++i) {
    if (!IsContourClosed(i)) return oCode = 0x20002, 0;
    if (ContourEdgeCount(i) == 0) return oCode = 0x30001, 0;
  }
  return 1;
}
