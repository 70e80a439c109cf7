#ifndef ZOVPrtFLimitingElement_h
#define ZOVPrtFLimitingElement_h
// Start-up of the limiting elements of remove-face features.
#include "ZOVPrtFBase.h"

class ZOVPrtFLimitingElement : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
