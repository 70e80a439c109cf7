/*
 * Decides whether two solid combine runs had the same input, so that the builder can take a kept
 * result instead of extruding again: both profiles, both directions and the input body's tag must
 * agree.
 */
#include "ZOVPrtSolidCombineOpMngmentInput.h"

namespace {

// Two unset directions match, a set and an unset one do not. Opposite directions differ: (0, 0, 1)
// and (0, 0, -1) are 2 apart.
bool SameDirection(const std::optional<ZOVMathVector>& a, const std::optional<ZOVMathVector>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a.has_value() || (*a - *b).Norm() < 1e-10;
}

}  // namespace

ZOVPrtSolidCombineOpMngmentInput::ZOVPrtSolidCombineOpMngmentInput() = default;
ZOVPrtSolidCombineOpMngmentInput::~ZOVPrtSolidCombineOpMngmentInput() = default;

int ZOVPrtSolidCombineOpMngmentInput::IsIdentical(const ZOVPrtOpMngmentInput* iOther) const {
  auto* o = dynamic_cast<const ZOVPrtSolidCombineOpMngmentInput*>(iOther);
  if (!o || !FirstProfile.IsIdentical(&o->FirstProfile) || !SecondProfile.IsIdentical(&o->SecondProfile)) return 0;
  if (!SameDirection(FirstDirection, o->FirstDirection) || !SameDirection(SecondDirection, o->SecondDirection)) return 0;
  return BodyInTag == o->BodyInTag ? 1 : 0;
}
