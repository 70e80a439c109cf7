#ifndef ZOVPrtPrismOperatorManager_h
#define ZOVPrtPrismOperatorManager_h
// The operator manager the prism, revolution and stiffener builders register with their feature's
// build manager.
#include "ZOVPrtOperatorManager.h"

class ZOV_EXPORT ZOVPrtPrismOperatorManager : public ZOVPrtOperatorManager {
 public:
  explicit ZOVPrtPrismOperatorManager(const ZOVISpecObject_var& iFeature);
  ~ZOVPrtPrismOperatorManager() override;
};

#endif
