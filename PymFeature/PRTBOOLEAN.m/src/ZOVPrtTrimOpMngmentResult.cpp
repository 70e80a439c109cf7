/*
 * Owns a trim operator and, when destroyed, deletes it and then removes its result body, while
 * ContainsBody tells by pointer identity whether a body is that result.
 */
#include "ZOVPrtTrimOpMngmentResult.h"

#include "ZOVDynBooleanTrim.h"

ZOVPrtTrimOpMngmentResult::ZOVPrtTrimOpMngmentResult(ZOVDynBooleanTrim* iOperator) : _operator(iOperator) {}

ZOVPrtTrimOpMngmentResult::~ZOVPrtTrimOpMngmentResult() {
  ZOVBody* result = _operator ? _operator->GetResult() : nullptr;
  ZOVBody_var held(result);  // the operator holds its result until it goes
  delete _operator;
  _operator = nullptr;
  RemoveBody(result);
}

int ZOVPrtTrimOpMngmentResult::ContainsBody(const ZOVBody_var& iBody) const {
  ZOVBody* result = _operator ? _operator->GetResult() : nullptr;
  return result && iBody && result == iBody.get() ? 1 : 0;
}
