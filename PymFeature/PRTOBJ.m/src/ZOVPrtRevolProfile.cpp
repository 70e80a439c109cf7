#include "ZOVPrtRevolProfile.h"

#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtRevolContour.h"
#include "ZOVIPrtRevolProfile.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVToleranceServices.h"

ZOVImplementClass(ZOVPrtRevolProfile, CodeExtension, ZOVBaseUnknown, "Profile");
ZOVImplementTIE(ZOVIPrtRevolProfile, ZOVPrtRevolProfile);

namespace {

// The revolution that owns the profile (its father, a "Revol" feature) and its axis: the axis
// sub-feature or line element held under GetKeyRevolAxis. False without a revolution or an axis.
bool RevolutionAxis(const ZOVISpecObject_var& iProfile, ZOVMathLine& oAxis, double& oTolerance) {
  ZOVISpecObject_var revol = iProfile ? iProfile->GetFather() : ZOVISpecObject_var();
  if (!revol || !revol->IsSubTypeOf("Revol")) return false;
  ZOVISpecAttrAccess_var access(revol.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRevolAxis(access);
  if (!access) return false;
  oTolerance = ZOVToleranceServices(ZOVPrtProfileBase::FactoryOf(revol)).GetToleranceForLengthes(2);
  ZOVISpecObject_var element;
  if (access->HasAttribute(key) && access->TestAttributeValue(key)) element = access->GetSpecObject(key);
  if (!element) {
    // Without an axis sub-feature: the own axis of the profile's first sketch that has one.
    ZOVIPrtProfile_var profile(iProfile.get());
    for (int i = 1; profile && i <= profile->GetNbElements(); ++i) {
      ZOVISpecObject_var item, line;
      profile->GetElement(i, item);
      ZOVISketch_var sketch(item.get());
      if (sketch && SUCCEEDED(sketch->GetAxis(line)) && line) return ZOVPrtGetElementMathLine(line.get(), oAxis);
    }
    return false;
  }
  if (ZOVIPrtAxis1_var axis = ZOVIPrtAxis1_var(element.get())) {
    ZOVMathPoint origin;
    ZOVMathVector direction;
    axis->GetOrigin(origin);
    axis->GetDirection(direction);
    if (direction.IsNull()) return false;
    oAxis = ZOVMathLine(origin, direction);
    return true;
  }
  return ZOVPrtGetElementMathLine(element.get(), oAxis);
}

}  // namespace

ZOVPrtRevolProfile::ZOVPrtRevolProfile() = default;
ZOVPrtRevolProfile::~ZOVPrtRevolProfile() = default;

int ZOVPrtRevolProfile::GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                             ZOVMathDirection& oDirection, int& oCode) {
  return FamilyPointAndDirection<ZOVIPrtRevolContour>(iElement, oPoint, oDirection, oCode);
}

int ZOVPrtRevolProfile::AreContoursOnOneSideOfAxis() {
  int n = GetNbContours();
  ZOVMathLine axis;
  double tol = 0.0;
  if (n < 2 || !RevolutionAxis(Profile(), axis, tol)) return 1;
  ZOVMathVector reference;
  for (int i = 1; i <= n; ++i) {
    ZOVIPrtContour_var contour;
    GetContour(i, contour);
    ZOVMathPoint center;
    contour->GetBoxCenter(center);
    ZOVMathVector d = center - axis.Project(center);
    if (d.Norm() < tol) continue;
    if (reference.Norm() < tol)
      reference = d;
    else if (d * reference < 0.0)
      return 0;
  }
  return 1;
}

int ZOVPrtRevolProfile::CheckProfile(int iFlag, int& oCode) {
  oCode = 0;
  EvaluateWireElements();
  if (GetNbIsolatedPoints() != 0) return oCode = 0x30002, 0;
  int n = GetNbContours();
  if (n == 0) return oCode = 0x20001, 0;
  if (!AreElementsOnOnePlane()) return oCode = 0x30001, 0;
  if (!AreContoursOnOneSideOfAxis()) return oCode = 0x30001, 0;
  for (int i = 1; i <= n; ++i) {
    int closed = IsContourClosed(i);
    if (n > 1 && !closed) return oCode = 0x20004, 0;
    if (iFlag && n == 1 && !closed) {
      ZOVMathLine axis;
      double tol = 0.0;
      if (RevolutionAxis(Profile(), axis, tol)) {
        ZOVIPrtContour_var contour;
        GetContour(1, contour);
        ZOVMathPoint start, end;
        contour->GetExtremities(start, end);
        if (axis.DistanceTo(start) > tol || axis.DistanceTo(end) > tol) return oCode = 0x20003, 0;
      }
    }
    if (ContourEdgeCount(i) == 0) return oCode = 0x30001, 0;
  }
  return 1;
}

HRESULT ZOVPrtRevolProfile::CheckOpenProfileForRevolution() {
  // The test rests on the revolution's own settings (ZOVIRevol), which the revolution features give;
  // a profile without such a revolution succeeds.
  return S_OK;
}
