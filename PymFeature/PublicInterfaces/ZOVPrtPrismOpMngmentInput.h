#ifndef ZOVPrtPrismOpMngmentInput_h
#define ZOVPrtPrismOpMngmentInput_h
// The inputs of one prism operator run of a pad or pocket build, recorded so that the next run
// with identical inputs reuses the result (ZOVPrtOperatorManager). The build fills the record once,
// right after constructing it: the profile with FillProfileOpMngmentInput, then the fields.
//
// Optional fields are absent until written. IsIdentical compares the profile part first, then the
// direction (equal when the two unit vectors are closer than 1e-10), then every other field
// exactly: two absent values are equal, one absent is a difference, floats compare with == (a NaN
// is never equal), tag lists element by element.
#include <array>
#include <optional>

#include "ZOVLists.h"
#include "ZOVPrtProfileOpMngmentInput.h"

class ZOV_EXPORT ZOVPrtPrismOpMngmentInput : public ZOVPrtOpMngmentInput {
 public:
  ZOVPrtPrismOpMngmentInput();
  ~ZOVPrtPrismOpMngmentInput() override;

  // 1 when the other record (a ZOVPrtPrismOpMngmentInput) stands for the same run, else 0 (also
  // for a null or foreign record).
  int IsIdentical(const ZOVPrtOpMngmentInput* iOther) const override;

  ZOVPrtProfileOpMngmentInput ProfilePart;
  std::optional<std::array<double, 3>> Direction;  // unit extrusion direction
  std::optional<double> StartValue;                // start length (length limit) or offset
  std::optional<double> EndValue;
  std::optional<double> ThinThickness1;
  std::optional<double> ThinThickness2;
  std::optional<short> NeutralFiber;
  std::optional<short> ThinSolid;
  std::optional<short> MergeThin;
  std::optional<short> RelimitationMode;
  std::optional<signed char> OperatorBoolean;
  std::optional<int> EndLimitingMode;        // 4 recorded as 2 for an effective union
  std::optional<double> EndLimitValue;
  ZOVRawCollint EndLimitTags;                // limiting cells' tags, else the geometry's
  std::optional<int> EndLimitingBodyTag;
  std::optional<int> EndSupportType;
  std::optional<signed char> EndOffsetSet;
  std::optional<int> StartLimitingMode;
  std::optional<double> StartLimitValue;
  ZOVRawCollint StartLimitTags;
  std::optional<int> StartLimitingBodyTag;
  std::optional<int> StartSupportType;
  std::optional<signed char> StartOffsetSet;
  std::optional<int> BooleanType;            // effective boolean type
  std::optional<signed char> BooleanInverted;
  std::optional<int> BodyInTag;
  std::optional<signed char> SideFlag;
  std::optional<short> OuterMode;
};

#endif
