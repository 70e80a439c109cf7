#include "ZOVPrtRevolOpMngmentInput.h"

#include "ZOVPrtSwitches.h"

namespace {

template <class T>
bool Same(const std::optional<T>& a, const std::optional<T>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a.has_value() || *a == *b;
}

bool SameAxis(const std::optional<ZOVMathAxis>& a, const std::optional<ZOVMathAxis>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a.has_value()) return true;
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
  auto* o = dynamic_cast<const ZOVPrtRevolOpMngmentInput*>(iOther);
  if (!o || !ProfilePart.IsIdentical(&o->ProfilePart) || !SameAxis(Axis, o->Axis)) return 0;
  const bool same = Same(FirstAngle, o->FirstAngle) && Same(SecondAngle, o->SecondAngle) &&
                    Same(OldShape, o->OldShape) && Same(BothMode, o->BothMode) && Same(EndLimitType, o->EndLimitType) && Same(StartLimitType, o->StartLimitType) &&
                    Same(OperationCode, o->OperationCode) && Same(BodyInTag, o->BodyInTag) &&
                    Same(ThinThickness1, o->ThinThickness1) && Same(ThinThickness2, o->ThinThickness2) &&
                    Same(NeutralFiber, o->NeutralFiber) && Same(Thin, o->Thin) && Same(MergeThin, o->MergeThin) &&
                    Same(Side, o->Side);
  if (!same) return 0;
  for (int k = 0; k < 2; ++k) {
    if (!(LimitTags[k] == o->LimitTags[k]) || !Same(LimitBodyTags[k], o->LimitBodyTags[k])) return 0;
    if (ZOVPrtSwitch(ZOVSwitch_prt_revol_upto) && !Same(Offsets[k], o->Offsets[k])) return 0;
  }
  return same ? 1 : 0;
}
