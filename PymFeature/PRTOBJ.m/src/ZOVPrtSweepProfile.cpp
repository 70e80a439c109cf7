/*
 * Checks a sweep profile, which may be one contour, open if the flag allows it, or several closed
 * ones.
 */
#include "ZOVPrtSweepProfile.h"

#include "ZOVIPrtSweepProfile.h"

ZOVImplementClass(ZOVPrtSweepProfile, CodeExtension, ZOVBaseUnknown, "Profile");
ZOVImplementTIE(ZOVIPrtSweepProfile, ZOVPrtSweepProfile);

ZOVPrtSweepProfile::ZOVPrtSweepProfile() = default;
ZOVPrtSweepProfile::~ZOVPrtSweepProfile() = default;

int ZOVPrtSweepProfile::CheckProfile(int iFlag, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  int n = GetNbContours();
  if (n == 1) {
    // With one open contour, flag 0 goes on to the edge test, while any other value gives 0x20002.
    if (iFlag && !IsContourClosed(1)) return oCode = 0x20002, 0;
  } else {
    for (int i = 1; i <= n; ++i)
      if (!IsContourClosed(i)) return oCode = 0x20008, 0;
  }
  // The edge test looks at the last contour fetched (none without a contour).
  if (n == 0 || ContourEdgeCount(n) == 0) return oCode = 0x20001, 0;
  return 1;
}
