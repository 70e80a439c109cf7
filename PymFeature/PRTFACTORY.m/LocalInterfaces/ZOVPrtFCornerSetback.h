#ifndef ZOVPrtFCornerSetback_h
#define ZOVPrtFCornerSetback_h
// Creation of a corner setback with its length parameter (a sub-feature: neither placed nor stamped).
#include "ZOVPrtFBase.h"

class ZOVPrtFCornerSetback : public ZOVPrtFBase {
 public:
  // With its length parameter, valued at the setback value.
  ZOVISpecObject_var& CreateCornerSetback(ZOVISpecObject_var& oSetback, ZOVIContainer_var& iContainer, double iValue);
  void LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer);
};

#endif
