#ifndef ZOVPrtStiffenerOpMngmentInput_h
#define ZOVPrtStiffenerOpMngmentInput_h
// The inputs of one extrusion of a stiffener, compared by the operator manager to take back a
// preview's result: the profile's record, the unit direction (equal within 1e-10), the two lengths,
// the thicknesses, the mode, the symmetry, the old-shape, both-mode and operation-code settings, the
// body-in tag and the depth side (exactly; a NaN never compares equal). An absent value equals only
// an absent one.
#include <array>
#include <optional>

#include "ZOVPrtProfileOpMngmentInput.h"

class ZOVPrtStiffenerOpMngmentInput : public ZOVPrtOpMngmentInput {
 public:
  ZOVPrtStiffenerOpMngmentInput();
  ~ZOVPrtStiffenerOpMngmentInput() override;
  int IsIdentical(const ZOVPrtOpMngmentInput* iOther) const override;

  ZOVPrtProfileOpMngmentInput ProfilePart;
  std::optional<std::array<double, 3>> Direction;
  std::optional<double> StartLength, EndLength, ThicknessTop, Thickness;
  std::optional<short> Mode, Symmetry;
  std::optional<signed char> OldShape, BothMode;
  std::optional<int> OperationCode, BodyInTag;
  std::optional<signed char> DepthSide;
};

#endif
