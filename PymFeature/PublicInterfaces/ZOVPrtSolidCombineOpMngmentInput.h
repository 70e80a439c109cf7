#ifndef ZOVPrtSolidCombineOpMngmentInput_h
#define ZOVPrtSolidCombineOpMngmentInput_h
// The inputs of one solid combine computation, compared by the operator manager to take back a
// preview's result: the two profiles' records, the two unit directions (equal when both absent, or
// both present within 1e-10) and the input body's tag (equal when both absent, or both equal).
#include <optional>

#include "ZOVMathVector.h"
#include "ZOVPrtProfileOpMngmentInput.h"

class ZOV_EXPORT ZOVPrtSolidCombineOpMngmentInput : public ZOVPrtOpMngmentInput {
 public:
  ZOVPrtSolidCombineOpMngmentInput();
  ~ZOVPrtSolidCombineOpMngmentInput() override;
  int IsIdentical(const ZOVPrtOpMngmentInput* iOther) const override;

  ZOVPrtProfileOpMngmentInput FirstProfile, SecondProfile;
  std::optional<ZOVMathVector> FirstDirection, SecondDirection;
  std::optional<unsigned int> BodyInTag;
};

#endif
