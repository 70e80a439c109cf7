// ZOVIPrtPrism on every pad and pocket: the checks of the prism build, the profile's normal, the
// values remembered on the part, and the upgrade of a prism stored before thin solids.
#include <cmath>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIPocket.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIPrtPrism.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIMfBRep.h"
#include "ZOVIShape.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtThinServices.h"
#include "ZOVToleranceServices.h"

// Answers from the live prism: each method asks its implementation object for ZOVIPrism, or
// ZOVIPocket, when called, and nothing is cached but the tolerance service. Without that interface
// the methods fall back to a neutral answer or do nothing. Store and Restore methods work in pairs
// on the same attribute name, so a change to one side must be made to the other.
class ZOVPrtPrismExt : public virtual ZOVIPrtPrism {
  ZOVDeclareClass;

 public:
  ZOVPrtPrismExt() { _tolerances.SetObject(this); }
  ~ZOVPrtPrismExt() override = default;

  int IsDirectionFromProfile() override;
  ZOVMathDirection GetSketchNormal() override;
  ZOVMathDirection SetDirectionNormalToSketch() override;
  int GetLimitIndexOfLength(const ZOVBaseUnknown_var& iParm) override;
  void StoreEndLimitLength() override;
  void RestoreEndLimitLength() override;
  void StorePocketEndLimitType() override;
  void RestorePocketEndLimitType() override;
  int CheckDirection(const ZOVMathDirection& iDirection, int& oReversed) override;
  int IsDirectionNotInPlane(const ZOVMathPlane& iPlane) override;
  int CheckLengths() override;
  void StoreThinThicknesses() override;
  void RestoreThinThicknesses() override;
  void CreateThinParameters() override;
  HRESULT CheckThinThickness() override;
  int IsProfileASurface() override;
  ZOVBaseUnknown_var& GetFirstProfileElement(ZOVBaseUnknown_var& oElement) override;
  HRESULT GetSymmetryRelation(ZOVISpecObject_var& oRelation) override;

 private:
  ZOVIPrism_var Prism() { return ZOVIPrism_var(GetImpl()); }
  ZOVIShape_var Shape() { return ZOVIShape_var(GetImpl()); }
  double LengthTolerance() const { return _tolerances.GetToleranceForLengthes(2); }
  bool Orthogonal(const ZOVMathVector& a, const ZOVMathVector& b) const {
    return _tolerances.AreDirectionsOrthogonal(a, b, 1) != 0;
  }

  // Bound to this object in the constructor; length and orthogonality comparisons go through it
  // rather than through fixed numbers.
  ZOVToleranceServices _tolerances;
};

ZOVImplementClass(ZOVPrtPrismExt, BOAImplementation, ZOVIPrtPrism, "Prism");
ZOVImplementBOA(ZOVIPrtPrism, ZOVPrtPrismExt);

namespace {

// Built on first use and then kept. The name is made from the prism string, so pads and pockets
// share one remembered length, whereas the end type below has a name of its own for pockets.
const ZOVUnicodeString& EndLengthName() {
  static const ZOVUnicodeString name = ZOVPrtPartDefaultName(strPrism, strEndLimit, strOffset);
  return name;
}
const ZOVUnicodeString& PocketEndTypeName() {
  static const ZOVUnicodeString name = ZOVPrtPartDefaultName(strPocket, strEndLimit, strType);
  return name;
}

}  // namespace

int ZOVPrtPrismExt::IsDirectionFromProfile() {
  ZOVIPrism_var prism = Prism();
  if (!prism) return 0;
  ZOVISpecObject_var element = prism->GetDirectionElement();
  return element && ZOVIPrtProfile_var(element.get()) ? 1 : 0;
}

// Without a prism or profile, or when the plane cannot be read, the result is the normal of a
// default-built plane. The read goes into a separate variable so that a failed one cannot alter
// that default.
ZOVMathDirection ZOVPrtPrismExt::GetSketchNormal() {
  ZOVMathPlane plane;
  ZOVIPrism_var prism = Prism();
  ZOVIPrtProfile_var profile(prism ? prism->GetProfile().get() : nullptr);
  if (profile) {
    ZOVMathPlane found;
    if (SUCCEEDED(profile->GetSketchMathPlane(found))) plane = found;
  }
  return ZOVMathDirection(plane.GetNormal());
}

ZOVMathDirection ZOVPrtPrismExt::SetDirectionNormalToSketch() {
  ZOVMathDirection normal = GetSketchNormal();
  ZOVIPrism_var prism = Prism();
  if (!prism) return normal;
  ZOVISpecObject_var profile = prism->GetProfile();
  // Measured before the direction element is replaced, since the sign must tell on which side of
  // the sketch the prism pointed until now. A negative value, such as -1 for a prism against the
  // normal, leads to Reverse after the replacement; 0, a direction lying in the sketch, counts as
  // along the normal. The value returned is the sketch normal even when the prism was reversed.
  double dot = prism->GetDirection() * normal;
  if (dot >= 0.0) {
    prism->SetDirectionElement(profile);
  } else if (dot < 0.0) {
    prism->SetDirectionElement(profile);
    prism->Reverse();
  }
  return normal;
}

// Gives 1 for the end limit's length, 2 for the start limit's, and 0 when the parameter belongs to
// neither. The end limit is looked at first, so the array order fixes these numbers.
int ZOVPrtPrismExt::GetLimitIndexOfLength(const ZOVBaseUnknown_var& iParm) {
  ZOVIPrism_var prism = Prism();
  if (!prism || !iParm) return 0;
  const ZOVISpecObject_var limits[2] = {prism->GetEndLimit(), prism->GetStartLimit()};
  for (int i = 0; i < 2; ++i) {
    ZOVIPrtLimit_var limit(limits[i].get());
    ZOVIVogParm_var length;
    if (limit) limit->GetLengthParm(length);
    if (length && length == iParm) return i + 1;
  }
  return 0;
}

void ZOVPrtPrismExt::StoreEndLimitLength() {
  ZOVIPrism_var prism = Prism();
  ZOVIShape_var shape = Shape();
  if (prism && shape) shape->SetDoubleAttribute(EndLengthName(), prism->GetEndLength());
}

void ZOVPrtPrismExt::RestoreEndLimitLength() {
  ZOVIPrism_var prism = Prism();
  ZOVIShape_var shape = Shape();
  if (!prism || !shape) return;
  double v = 0.0;
  shape->GetDoubleAttribute(EndLengthName(), v);
  // Zero stands for nothing remembered, so the limit keeps its length; a length stored as exactly
  // 0 is therefore not put back.
  if (v == 0.0) return;
  ZOVIPrtLimit_var limit(prism->GetEndLimit().get());
  if (limit) limit->SetLength(v);
}

void ZOVPrtPrismExt::StorePocketEndLimitType() {
  ZOVIPocket_var pocket(GetImpl());
  ZOVIShape_var shape = Shape();
  if (pocket && shape) shape->SetIntegerAttribute(PocketEndTypeName(), pocket->GetEndType());
}

void ZOVPrtPrismExt::RestorePocketEndLimitType() {
  ZOVIPocket_var pocket(GetImpl());
  ZOVIShape_var shape = Shape();
  if (!pocket || !shape) return;
  // Unlike the length, 0 is applied like any other value, since it is a limit type too.
  int t = 0;
  shape->GetIntegerAttribute(PocketEndTypeName(), t);
  ZOVIPrtLimit_var limit(pocket->GetEndLimit().get());
  if (limit) limit->SetLimitType(t);
}

// Returns 0 for a direction lying in the sketch plane, which cannot extrude the profile, and 1
// otherwise. oReversed tells whether the new direction points against the present one: with normal
// (0,0,1), present direction (0,0,-1) and a new one of (0,0,1), the product is -1 and oReversed
// becomes 1.
int ZOVPrtPrismExt::CheckDirection(const ZOVMathDirection& iDirection, int& oReversed) {
  oReversed = 0;
  ZOVIPrism_var prism = Prism();
  if (!prism) return 1;
  ZOVMathDirection normal = GetSketchNormal();
  ZOVMathDirection current = prism->GetDirection();
  if (Orthogonal(iDirection, normal)) return 0;
  // A present direction that itself lies in the sketch plane gives no usable side, so the normal
  // takes its place.
  const ZOVMathVector& reference = Orthogonal(current, normal) ? static_cast<const ZOVMathVector&>(normal)
                                                                 : static_cast<const ZOVMathVector&>(current);
  oReversed = iDirection * reference < 0.0 ? 1 : 0;
  return 1;
}

int ZOVPrtPrismExt::IsDirectionNotInPlane(const ZOVMathPlane& iPlane) {
  ZOVIPrism_var prism = Prism();
  if (!prism) return 1;
  return Orthogonal(prism->GetDirection(), iPlane.GetNormal()) ? 0 : 1;
}

int ZOVPrtPrismExt::CheckLengths() {
  ZOVIPrism_var prism = Prism();
  if (!prism) return 1;
  // Lengths are judged only when both limits have type 0; with any other type on either side the
  // check passes.
  if (prism->GetEndType() != 0 || prism->GetStartType() != 0) return 1;
  // The signed sum is the prism's total height: a start of -10 with an end of 10 gives 0, a prism
  // without thickness, and is refused, although neither length is zero.
  double x = std::fabs(prism->GetStartLength() + prism->GetEndLength());
  double tol = LengthTolerance();
  // The two rules part where the height equals the tolerance: from level 5 on it is refused, below
  // that it is accepted. Both are kept so that a prism at an older level gets the same answer as
  // before.
  int level = ZOVMfAlgoConfigServices::GetLevel(GetImpl(), ModifPrismRelimit);
  if (level >= 5) return x > tol ? 1 : 0;
  return x < tol ? 0 : 1;
}

void ZOVPrtPrismExt::StoreThinThicknesses() {
  ZOVIPrism_var prism = Prism();
  if (!prism) return;
  double t1 = 0.0, t2 = 0.0;
  prism->GetThickness1(t1);
  prism->GetThickness2(t2);
  ZOVPrtStoreThinDefaults(Shape(), strPrism, t1, t2, LengthTolerance());
}

void ZOVPrtPrismExt::RestoreThinThicknesses() {
  ZOVIPrism_var prism = Prism();
  double t1 = 0.0, t2 = 0.0;
  // The thicknesses are touched only when the read reports stored values; otherwise the prism
  // keeps its own.
  if (!prism || !ZOVPrtReadThinDefaults(Shape(), strPrism, t1, t2, LengthTolerance())) return;
  prism->SetThickness1(t1);
  prism->SetThickness2(t2);
}

void ZOVPrtPrismExt::CreateThinParameters() {
  ZOVIPrism_var prism = Prism();
  if (prism) {
    ZOVIVogParm_var first;
    // An existing first thickness parameter means the prism already has its thin parameters, so
    // calling this again adds no second set.
    prism->GetThickness1Parm(first);
    if (first) return;
  }
  ZOVPrtAddThinParameters(GetImpl());
}

HRESULT ZOVPrtPrismExt::CheckThinThickness() {
  ZOVIPrism_var prism = Prism();
  // Without a prism there is nothing to refuse, so the check passes.
  if (!prism) return S_OK;
  int thin = 0, neutral = 0;
  double t1 = 0.0, t2 = 0.0;
  prism->GetThin(thin);
  prism->GetNeutralFiber(neutral);
  prism->GetThickness1(t1);
  prism->GetThickness2(t2);
  return ZOVPrtCheckThinThickness(thin, neutral, t1, t2, LengthTolerance(), false);
}

int ZOVPrtPrismExt::IsProfileASurface() {
  ZOVBaseUnknown_var element;
  GetFirstProfileElement(element);
  return ZOVPrtIsSurfaceElement(element.get()) ? 1 : 0;
}

// Returns the caller's own variable, so the reference lives as long as that variable does. Without
// a prism the helper receives an empty profile.
ZOVBaseUnknown_var& ZOVPrtPrismExt::GetFirstProfileElement(ZOVBaseUnknown_var& oElement) {
  ZOVIPrism_var prism = Prism();
  oElement = ZOVBaseUnknown_var(ZOVPrtFirstProfileElement(prism ? prism->GetProfile() : ZOVISpecObject_var()).get());
  return oElement;
}

HRESULT ZOVPrtPrismExt::GetSymmetryRelation(ZOVISpecObject_var& oRelation) {
  // Cleared first, so the caller never keeps an earlier relation when E_FAIL is returned. The
  // attribute must exist and pass its value test before it is read.
  oRelation = NULL_var;
  ZOVISpecAttrAccess_var access(GetImpl());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPrismSymRel();
  if (access && access->HasAttribute(key) && access->TestAttributeValue(key)) oRelation = access->GetSpecObject(key);
  return oRelation ? S_OK : E_FAIL;
}
