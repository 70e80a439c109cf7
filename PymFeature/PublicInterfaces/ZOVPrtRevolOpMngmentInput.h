#ifndef ZOVPrtRevolOpMngmentInput_h
#define ZOVPrtRevolOpMngmentInput_h
// The inputs of one run of the revolution operator, compared by the operator manager to take back
// a preview's result: the profile's record, the axis system (equal within 1e-10), the offsets (with
// the switch prt_revol_upto only), then the angles, the old-shape and both-mode settings, each
// limit's type, reserved value, cell tags, geometry tag, body tag and option, the operation code,
// the body-in tag, the thin-solid values and the side (exactly; a NaN never compares equal). An
// absent value equals only an absent one.
#include <optional>

#include "ZOVMathAxis.h"
#include "ZOVPrtProfileOpMngmentInput.h"

class ZOV_EXPORT ZOVPrtRevolOpMngmentInput : public ZOVPrtOpMngmentInput {
 public:
  ZOVPrtRevolOpMngmentInput();
  ~ZOVPrtRevolOpMngmentInput() override;
  int IsIdentical(const ZOVPrtOpMngmentInput* iOther) const override;

  ZOVPrtProfileOpMngmentInput ProfilePart;
  std::optional<ZOVMathAxis> Axis;
  std::optional<double> FirstAngle, SecondAngle, ThinThickness1, ThinThickness2;
  std::optional<short> NeutralFiber, Thin, MergeThin;
  std::optional<signed char> OldShape, BothMode;
  std::optional<int> EndLimitType, StartLimitType, OperationCode, BodyInTag;
  std::optional<short> Side;
  // The limits (0 the start, 1 the end): a reserved value (0.0), the tags of their cells and of
  // their body (limits up to elements only), of their geometry, their option and offset.
  std::optional<double> ReservedValues[2];
  ZOVRawCollint LimitTags[2];
  std::optional<unsigned int> LimitGeometryTags[2], LimitBodyTags[2];
  std::optional<int> Options[2];
  std::optional<double> Offsets[2];
};

#endif
