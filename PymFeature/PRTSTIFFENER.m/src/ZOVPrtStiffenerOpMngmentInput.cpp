/*
 * Decides whether two sets of stiffener inputs are equal: the profile part compares itself, the
 * direction is compared within a tolerance, and the remaining optional values must match exactly,
 * two unset ones counting as equal.
 */
#include "ZOVPrtStiffenerOpMngmentInput.h"

#include <cmath>

namespace {

template <class T>
bool Same(const std::optional<T>& a, const std::optional<T>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a.has_value() || *a == *b;
}

// Compares the distance between the two vectors with 1e-10, so rounding noise such as 1e-12 in one
// component does not make them differ.
bool SameDirection(const std::optional<std::array<double, 3>>& a, const std::optional<std::array<double, 3>>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a.has_value()) return true;
  const double dx = (*a)[0] - (*b)[0], dy = (*a)[1] - (*b)[1], dz = (*a)[2] - (*b)[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-10;
}

}  // namespace

ZOVPrtStiffenerOpMngmentInput::ZOVPrtStiffenerOpMngmentInput() = default;
ZOVPrtStiffenerOpMngmentInput::~ZOVPrtStiffenerOpMngmentInput() = default;

int ZOVPrtStiffenerOpMngmentInput::IsIdentical(const ZOVPrtOpMngmentInput* iOther) const {
  // A null or an input of another type fails the cast and is reported as different.
  auto* o = dynamic_cast<const ZOVPrtStiffenerOpMngmentInput*>(iOther);
  if (!o || !ProfilePart.IsIdentical(&o->ProfilePart) || !SameDirection(Direction, o->Direction)) return 0;
  return Same(StartLength, o->StartLength) && Same(EndLength, o->EndLength) && Same(OldShape, o->OldShape) &&
                 Same(BothMode, o->BothMode) && Same(OperationCode, o->OperationCode) &&
                 Same(BodyInTag, o->BodyInTag) && Same(ThicknessTop, o->ThicknessTop) && Same(Mode, o->Mode) &&
                 Same(Thickness, o->Thickness) && Same(Symmetry, o->Symmetry) && Same(DepthSide, o->DepthSide)
             ? 1
             : 0;
}
