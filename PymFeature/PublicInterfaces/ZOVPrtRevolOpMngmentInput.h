#ifndef ZOVPrtRevolOpMngmentInput_h
#define ZOVPrtRevolOpMngmentInput_h
// The inputs of one run of the revolution operator, compared by the operator manager to take back
// a preview's result: the profile's record, the axis system (equal within 1e-10), the angles, the
// old-shape and both-mode settings, the thin-solid values, the limit types, the operation code, the
// body-in tag and the side (all other values exactly; a NaN never compares equal), the limits' tags
// and offsets. An absent value equals only an absent one.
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
  // Limits up to elements (0 the start, 1 the end): the tags of their cells or geometry, of their
  // body, and their offsets (compared with the switch prt_revol_upto only).
  ZOVRawCollint LimitTags[2];
  std::optional<unsigned int> LimitBodyTags[2];
  std::optional<double> Offsets[2];
};

#endif
