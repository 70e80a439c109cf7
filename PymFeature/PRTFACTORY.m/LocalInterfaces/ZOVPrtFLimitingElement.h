#ifndef ZOVPrtFLimitingElement_h
#define ZOVPrtFLimitingElement_h
// Limiting elements: the start-up (remove-face features and fillets) and the fillet's sub-feature.
#include "ZOVPrtFBase.h"

class ZOVPrtFLimitingElement : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  // A limiting-element sub-feature (no element, no orientation), in no fillet.
  ZOVISpecObject_var CreateLimitingElement(const ZOVIContainer_var& iContainer);
};

#endif
