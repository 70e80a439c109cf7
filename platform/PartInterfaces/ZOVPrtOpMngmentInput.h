#ifndef ZOVPrtOpMngmentInput_h
#define ZOVPrtOpMngmentInput_h
// Base of the input records of the operator management: a build records what its operator is about
// to consume, and a later build reuses the operator's previous result when its new record is
// identical to the reference one. Records are plain objects (new / delete), made and owned by their
// user.
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVPrtOpMngmentInput {
 public:
  ZOVPrtOpMngmentInput() = default;
  virtual ~ZOVPrtOpMngmentInput() = default;
  ZOVPrtOpMngmentInput(const ZOVPrtOpMngmentInput&) = default;
  ZOVPrtOpMngmentInput& operator=(const ZOVPrtOpMngmentInput&) = default;

  // 1 when the other record (of the same class) stands for the same input, else 0; a null or
  // foreign record is never identical. The base record holds nothing and answers 0.
  virtual int IsIdentical(const ZOVPrtOpMngmentInput* iOther) const { return 0; }
};

#endif
