/*
 * Compares two records of what a revolution computation was given; ReuseEarlierRun fills such a
 * record before it is settled whether the operator must run. IsIdentical returns 0 at the first
 * difference found. Optional values are compared exactly, the axis within a small tolerance.
 */
#include "ZOVPrtRevolOpMngmentInput.h"

#include "ZOVPrtSwitches.h"

namespace {

// Two empty values match, an empty and a set one do not. Set values get no tolerance.
template <class T>
bool Same(const std::optional<T>& a, const std::optional<T>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a.has_value() || *a == *b;
}

bool SameAxis(const std::optional<ZOVMathAxis>& a, const std::optional<ZOVMathAxis>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a.has_value()) return true;
  // The origin distance and the three direction differences share one tolerance: 6e-11 in the
  // origin plus 6e-11 in one direction gives 1.2e-10 and fails, though either alone would pass.
  const double d = a->GetOrigin().DistanceTo(b->GetOrigin()) +
                   (ZOVMathVector(a->GetFirstDirection()) - ZOVMathVector(b->GetFirstDirection())).Norm() +
                   (ZOVMathVector(a->GetSecondDirection()) - ZOVMathVector(b->GetSecondDirection())).Norm() +
                   (ZOVMathVector(a->GetThirdDirection()) - ZOVMathVector(b->GetThirdDirection())).Norm();
  return d < 1e-10;
}

}  // namespace

ZOVPrtRevolOpMngmentInput::ZOVPrtRevolOpMngmentInput() = default;
ZOVPrtRevolOpMngmentInput::~ZOVPrtRevolOpMngmentInput() = default;

int ZOVPrtRevolOpMngmentInput::IsIdentical(const ZOVPrtOpMngmentInput* iOther) const {
  // A null or differently typed record casts to null and counts as different.
  auto* o = dynamic_cast<const ZOVPrtRevolOpMngmentInput*>(iOther);
  if (!o || !ProfilePart.IsIdentical(&o->ProfilePart) || !SameAxis(Axis, o->Axis)) return 0;
  // Offsets matter only with the switch on.
  if (ZOVPrtSwitch(ZOVSwitch_prt_revol_upto) && (!Same(Offsets[1], o->Offsets[1]) || !Same(Offsets[0], o->Offsets[0])))
    return 0;
  if (!Same(FirstAngle, o->FirstAngle) || !Same(SecondAngle, o->SecondAngle) || !Same(OldShape, o->OldShape) ||
      !Same(BothMode, o->BothMode))
    return 0;
  // The end limit, then the start limit.
  const std::optional<int>* types[2] = {&StartLimitType, &EndLimitType};
  // These pointers give the separately named limit types the index of the arrays: 0 start, 1 end.
  const std::optional<int>* otherTypes[2] = {&o->StartLimitType, &o->EndLimitType};
  for (int k : {1, 0}) {
    if (!Same(*types[k], *otherTypes[k]) || !Same(ReservedValues[k], o->ReservedValues[k]) ||
        !(LimitTags[k] == o->LimitTags[k]) || !Same(LimitGeometryTags[k], o->LimitGeometryTags[k]) ||
        !Same(LimitBodyTags[k], o->LimitBodyTags[k]) || !Same(Options[k], o->Options[k]))
      return 0;
  }
  const bool same = Same(OperationCode, o->OperationCode) && Same(BodyInTag, o->BodyInTag) &&
                    Same(ThinThickness1, o->ThinThickness1) && Same(ThinThickness2, o->ThinThickness2) &&
                    Same(NeutralFiber, o->NeutralFiber) && Same(Thin, o->Thin) && Same(MergeThin, o->MergeThin) &&
                    Same(Side, o->Side);
  return same ? 1 : 0;
}
