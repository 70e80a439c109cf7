/*
 * Compares two records of prism operator inputs, so that a run can be matched with another one.
 * IsIdentical settles the record's type first, then the profile part and the direction, and last
 * the optional values and the limit tags. Of the fields compared directly here, the direction
 * alone has a tolerance; the others must be exactly equal.
 */
#include "ZOVPrtPrismOpMngmentInput.h"

#include <cmath>

namespace {

// Two unset values match, and a set value never matches an unset one: a recorded 0 differs from no
// record at all.
template <class T>
bool SameValue(const std::optional<T>& a, const std::optional<T>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a.has_value() || *a == *b;  // a NaN compares unequal to everything
}

bool SameDirection(const std::optional<std::array<double, 3>>& a, const std::optional<std::array<double, 3>>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a.has_value()) return true;
  // The distance between the two vectors, not an angle: (0,0,1) and (0,0,-1) are 2 apart, so
  // opposite directions differ.
  double dx = (*a)[0] - (*b)[0], dy = (*a)[1] - (*b)[1], dz = (*a)[2] - (*b)[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-10;
}

bool SameTags(const ZOVRawCollint& a, const ZOVRawCollint& b) { return a == b; }

}  // namespace

ZOVPrtPrismOpMngmentInput::ZOVPrtPrismOpMngmentInput() = default;
ZOVPrtPrismOpMngmentInput::~ZOVPrtPrismOpMngmentInput() = default;

int ZOVPrtPrismOpMngmentInput::IsIdentical(const ZOVPrtOpMngmentInput* iOther) const {
  // The cast also gives null for a null iOther, which therefore counts as different.
  auto* o = dynamic_cast<const ZOVPrtPrismOpMngmentInput*>(iOther);
  if (!o) return 0;
  if (!ProfilePart.IsIdentical(&o->ProfilePart)) return 0;
  if (!SameDirection(Direction, o->Direction)) return 0;
  bool same = SameValue(StartValue, o->StartValue) && SameValue(EndValue, o->EndValue) &&
              SameValue(ThinThickness1, o->ThinThickness1) && SameValue(ThinThickness2, o->ThinThickness2) &&
              SameValue(NeutralFiber, o->NeutralFiber) && SameValue(ThinSolid, o->ThinSolid) &&
              SameValue(MergeThin, o->MergeThin) && SameValue(RelimitationMode, o->RelimitationMode) &&
              SameValue(OperatorBoolean, o->OperatorBoolean) && SameValue(EndLimitingMode, o->EndLimitingMode) &&
              SameValue(EndLimitValue, o->EndLimitValue) && SameTags(EndLimitTags, o->EndLimitTags) &&
              SameValue(EndLimitingBodyTag, o->EndLimitingBodyTag) && SameValue(EndSupportType, o->EndSupportType) &&
              SameValue(EndOffsetSet, o->EndOffsetSet) && SameValue(StartLimitingMode, o->StartLimitingMode) &&
              SameValue(StartLimitValue, o->StartLimitValue) && SameTags(StartLimitTags, o->StartLimitTags) &&
              SameValue(StartLimitingBodyTag, o->StartLimitingBodyTag) &&
              SameValue(StartSupportType, o->StartSupportType) && SameValue(StartOffsetSet, o->StartOffsetSet) &&
              SameValue(BooleanType, o->BooleanType) && SameValue(BooleanInverted, o->BooleanInverted) &&
              SameValue(BodyInTag, o->BodyInTag) && SameValue(OuterMode, o->OuterMode) &&
              SameValue(SideFlag, o->SideFlag);
  return same ? 1 : 0;
}
