#include "ZOVPrtMultiPrismProfile.h"

#include "ZOVIPrtMultiPrismProfile.h"

ZOVImplementClass(ZOVPrtMultiPrismProfile, CodeExtension, ZOVBaseUnknown, "Profile");
ZOVImplementTIE(ZOVIPrtMultiPrismProfile, ZOVPrtMultiPrismProfile);

ZOVPrtMultiPrismProfile::ZOVPrtMultiPrismProfile() = default;
ZOVPrtMultiPrismProfile::~ZOVPrtMultiPrismProfile() = default;

int ZOVPrtMultiPrismProfile::CheckProfile(int, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x30002, 0;
  int n = GetNbContours();
  if (n == 0) return oCode = 0x30003, 0;
  if (!AreElementsOnOnePlane()) return oCode = 0x30001, 0;
  for (int i = 1; i <= n; ++i) {
    if (!IsContourClosed(i)) return oCode = 0x30004, 0;
    if (ContourEdgeCount(i) == 0) return oCode = 0x30001, 0;
  }
  return 1;
}
