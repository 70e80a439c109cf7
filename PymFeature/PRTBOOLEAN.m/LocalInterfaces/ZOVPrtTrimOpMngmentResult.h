#ifndef ZOVPrtTrimOpMngmentResult_h
#define ZOVPrtTrimOpMngmentResult_h
// The trim's record in its operator manager: the trim operator (owned), kept between builds so
// that the next build or preview runs it again with its new faces.
#include "ZOVPrtOpMngmentResult.h"

class ZOVDynBooleanTrim;

class ZOVPrtTrimOpMngmentResult : public ZOVPrtOpMngmentResult {
 public:
  explicit ZOVPrtTrimOpMngmentResult(ZOVDynBooleanTrim* iOperator);
  // Deletes the operator; the factory's reference on its last result goes unless a feature holds it.
  ~ZOVPrtTrimOpMngmentResult() override;
  // 1 when the operator's last result is that body.
  virtual int ContainsBody(const ZOVBody_var& iBody) const;
  ZOVDynBooleanTrim* GetOperator() const { return _operator; }

 private:
  ZOVDynBooleanTrim* _operator = nullptr;
};

#endif
