/*
 * Checks a prism profile step by step through the base class and finds its point and direction
 * through the prism contour interface. The first failing test sets oCode and ends the check.
 */
#include "ZOVPrtPrismProfile.h"

#include "ZOVIPrtContour.h"
#include "ZOVIPrtPrismContour.h"
#include "ZOVIPrtPrismProfile.h"

ZOVImplementClass(ZOVPrtPrismProfile, CodeExtension, ZOVBaseUnknown, "Profile");
ZOVImplementTIE(ZOVIPrtPrismProfile, ZOVPrtPrismProfile);

ZOVPrtPrismProfile::ZOVPrtPrismProfile() = default;
ZOVPrtPrismProfile::~ZOVPrtPrismProfile() = default;

int ZOVPrtPrismProfile::GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                             ZOVMathDirection& oDirection, int& oCode) {
  return FamilyPointAndDirection<ZOVIPrtPrismContour>(iElement, oPoint, oDirection, oCode);
}

int ZOVPrtPrismProfile::CheckProfile(int iFlag, int& oCode) {
  oCode = 0;
  // Must come first: it lets the error of a broken wire edge reach the caller, while GetBodies
  // would flush it and drop the element.
  EvaluateWireElements();
  if (GetNbIsolatedPoints() != 0) return oCode = 0x30002, 0;
  int n = GetNbContours();
  if (n == 0) return oCode = 0x20001, 0;
  if (!AreElementsOnOnePlane()) return oCode = 0x30001, 0;
  for (int i = 1; i <= n; ++i) {
    int closed = IsContourClosed(i);
    // Several contours must all be closed; a lone open one passes when iFlag is 0.
    if (n > 1 && !closed) return oCode = 0x30004, 0;
    if (iFlag && !closed) return oCode = 0x20002, 0;
    if (ContourEdgeCount(i) == 0) return oCode = 0x30001, 0;
  }
  return 1;
}
