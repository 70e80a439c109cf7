#ifndef ZOVPrtFHoleLimit_h
#define ZOVPrtFHoleLimit_h
// Creation of the limit of a hole ("HoleLimit"): type "HoleLimitType", a depth parameter "Depth"
// (0, from 0, step 1 x scale factor) and a bottom angle "Angle" (120 degrees, 0 to 180, step 10).
#include "ZOVPrtFLimit.h"

class ZOVPrtFHoleLimit : public ZOVPrtFLimit {
 public:
  ZOVPrtFHoleLimit() = default;
  ~ZOVPrtFHoleLimit() override = default;

  // No start-up is made available for hole limits here: NULL_var.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer) override;
  // The instantiation is not tested: without a limit the host's null-pointer error is raised.
  virtual ZOVISpecObject_var CreateHoleLimit(const ZOVIContainer_var& iContainer);
};

#endif
