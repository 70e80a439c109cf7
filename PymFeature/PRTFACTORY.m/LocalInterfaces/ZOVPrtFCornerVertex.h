#ifndef ZOVPrtFCornerVertex_h
#define ZOVPrtFCornerVertex_h
// Creation of a chamfer's corner vertices and of their setbacks (sub-features: neither placed nor
// stamped).
#include "ZOVPrtFBase.h"

class ZOVPrtFCornerVertex : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var& CreateCornerVertex(ZOVISpecObject_var& oVertex, ZOVIContainer_var& iContainer);
  void LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer);
};

class ZOVPrtFCornerSetback : public ZOVPrtFBase {
 public:
  // With its length parameter, valued at the setback value.
  ZOVISpecObject_var& CreateCornerSetback(ZOVISpecObject_var& oSetback, ZOVIContainer_var& iContainer, double iValue);
  void LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer);
};

#endif
