// What a solid combine's components are, read from its sub-features at each call.
#include <cmath>

#include "ZOVClassMacros.h"
#include "ZOVIMfBiDimResult.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSolidCombine.h"
#include "ZOVISketch.h"
#include "ZOVISolidCombine.h"
#include "ZOVMathPlane.h"
#include "ZOVPlane.h"
#include "ZOVToleranceServices.h"

// Components are numbered 1 and 2 here, while the builder's arrays use 0 and 1. The private
// helpers take any number other than 1 as the second component, so a number from outside must be
// checked first, as IsComponentElement does.
class ZOVPrtSolidCombinePrivateExt : public virtual ZOVIPrtSolidCombine {
  ZOVDeclareClass;

 public:
  ZOVPrtSolidCombinePrivateExt() : _tolerances(this) {}

  ZOVISpecObject_var GetFirstDirectionElement() override { return DirectionElement(1); }
  ZOVISpecObject_var GetSecondDirectionElement() override { return DirectionElement(2); }
  int IsFirstDirectionNormalToProfile() override { return NormalToProfile(1); }
  int IsSecondDirectionNormalToProfile() override { return NormalToProfile(2); }
  void ReverseFirstDirection() override {
    if (ZOVIPrtAxis1_var axis = Axis(1)) axis->Reverse();
  }
  void ReverseSecondDirection() override {
    if (ZOVIPrtAxis1_var axis = Axis(2)) axis->Reverse();
  }
  int IsFirstProfileASurface() override { return IsASurface(Profile(1)); }
  int IsSecondProfileASurface() override { return IsASurface(Profile(2)); }
  ZOVISpecObject_var GetFirstProfileElement() override { return FirstElement(Profile(1)); }
  ZOVISpecObject_var GetSecondProfileElement() override { return FirstElement(Profile(2)); }
  // The profile sub-feature itself becomes the direction's element; NormalToProfile later
  // recognises the normal direction by finding a profile there.
  void SetFirstDirectionNormalToProfile() override {
    if (ZOVISolidCombine_var combine{GetImpl()}) combine->SetFirstComponentDirection(Component(1, true));
  }
  void SetSecondDirectionNormalToProfile() override {
    if (ZOVISolidCombine_var combine{GetImpl()}) combine->SetSecondComponentDirection(Component(2, true));
  }
  // A null direction is compared as (1, 0, 0), so two null ones would count as equal. The builder
  // refuses null directions before it asks.
  bool AreComponentDirectionsEqual() override {
    return _tolerances.AreDirectionsEqual(UnitDirection(1), UnitDirection(2), 1) != 0;
  }
  // Only the profile's first element is compared. A different object still matches when both are
  // B-rep features and IsSameAs accepts them. An unknown component number or an empty profile
  // gives 0.
  int IsComponentElement(const ZOVISpecObject_var& iElement, int iComponent) override {
    ZOVIPrtProfile_var profile = iComponent == 1 || iComponent == 2 ? Profile(iComponent) : ZOVIPrtProfile_var();
    if (!profile || profile->GetNbElements() < 1) return 0;
    ZOVISpecObject_var first;
    profile->GetElement(1, first);
    if (first.get() == iElement.get()) return 1;
    ZOVIMfBRepFeature_var a(first.get()), b(iElement.get());
    return a && b && a->IsSameAs(b.get()) ? 1 : 0;
  }
  int IsFirstDirectionInProfilePlane() override { return InProfilePlane(1); }
  int IsSecondDirectionInProfilePlane() override { return InProfilePlane(2); }

 private:
  // The component's profile (iProfile) or direction sub-feature; null without ZOVISolidCombine.
  ZOVISpecObject_var Component(int iComponent, bool iProfile, HRESULT* oStatus = nullptr) {
    ZOVISpecObject_var object;
    HRESULT rc = E_FAIL;
    if (ZOVISolidCombine_var combine{GetImpl()}) {
      if (iProfile)
        rc = iComponent == 1 ? combine->GetFirstComponentProfile(object) : combine->GetSecondComponentProfile(object);
      else
        rc = iComponent == 1 ? combine->GetFirstComponentDirection(object)
                             : combine->GetSecondComponentDirection(object);
    }
    if (oStatus) *oStatus = rc;
    return object;
  }
  ZOVIPrtAxis1_var Axis(int iComponent) { return ZOVIPrtAxis1_var(Component(iComponent, false).get()); }
  ZOVIPrtProfile_var Profile(int iComponent) { return ZOVIPrtProfile_var(Component(iComponent, true).get()); }
  ZOVISpecObject_var DirectionElement(int iComponent) {
    ZOVISpecObject_var element;
    if (ZOVIPrtAxis1_var axis = Axis(iComponent)) axis->GetDirectionElement(element);
    return element;
  }
  // 1 when the direction's element is a profile, else the status of reading the direction.
  int NormalToProfile(int iComponent) {
    HRESULT rc = E_FAIL;
    ZOVIPrtAxis1_var axis(Component(iComponent, false, &rc).get());
    ZOVISpecObject_var element;
    if (axis) axis->GetDirectionElement(element);
    if (element && ZOVIPrtProfile_var(element.get())) return 1;
    // S_OK is 0, so a direction that was read but does not rest on a profile gives 0. A failed
    // read gives its non-zero code, which InProfilePlane takes as a reason not to test. Without
    // ZOVISolidCombine the answer is 0, not the initial E_FAIL.
    return ZOVISolidCombine_var(GetImpl()) ? rc : 0;
  }
  // Elements are counted from 1, and null ones are skipped, so the result may come from a later
  // position than the first.
  static ZOVISpecObject_var FirstElement(const ZOVIPrtProfile_var& iProfile) {
    const int n = iProfile ? iProfile->GetNbElements() : 0;
    for (int i = 1; i <= n; ++i) {
      ZOVISpecObject_var element;
      iProfile->GetElement(i, element);
      if (element) return element;
    }
    return ZOVISpecObject_var();
  }
  // A two-dimensional result that is no plane, or a face reference.
  static int IsASurface(const ZOVIPrtProfile_var& iProfile) {
    ZOVISpecObject_var element = FirstElement(iProfile);
    if (!element) return 0;
    // A plane is also a two-dimensional result, so it is sorted out here and does not reach the
    // test for a face reference.
    if (ZOVIMfBiDimResult_var(element.get())) return ZOVPlane_var(element.get()) ? 0 : 1;
    return ZOVIMfRsur_var(element.get()) ? 1 : 0;
  }
  // The direction's vector made unit; (1, 0, 0) when null or no axis.
  ZOVMathVector UnitDirection(int iComponent) {
    ZOVMathVector v(0, 0, 0);
    if (ZOVIPrtAxis1_var axis = Axis(iComponent)) axis->GetDirection(v);
    const double n2 = v.SquareNorm();
    if (n2 == 0.0) return ZOVMathVector(1, 0, 0);
    return n2 == 1.0 ? v : v * (1.0 / std::sqrt(n2));
  }
  // A direction that is not the profile's normal, orthogonal to the normal of its sketch's plane.
  int InProfilePlane(int iComponent) {
    if (NormalToProfile(iComponent) != 0) return 0;
    ZOVIPrtProfile_var profile = Profile(iComponent);
    if (!profile || profile->GetNbElements() < 1) return 0;
    ZOVISpecObject_var first;
    profile->GetElement(1, first);
    ZOVMathPlane plane;
    if (!ZOVISketch_var(first.get()) || profile->GetSketchMathPlane(plane) != S_OK) return 0;
    ZOVMathVector d(0, 0, 0);
    if (ZOVIPrtAxis1_var axis = Axis(iComponent)) axis->GetDirection(d);
    return _tolerances.AreDirectionsOrthogonal(d, plane.GetNormal(), 1) >= 1 ? 1 : 0;
  }

  // Shared by the equality and orthogonality tests, so both judge angles with the same services.
  ZOVToleranceServices _tolerances;
};

ZOVImplementClass(ZOVPrtSolidCombinePrivateExt, BOAImplementation, ZOVIPrtSolidCombine, "SolidCombine");
ZOVImplementBOA(ZOVIPrtSolidCombine, ZOVPrtSolidCombinePrivateExt);
