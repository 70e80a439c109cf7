#ifndef ZOVPrtFScaling_h
#define ZOVPrtFScaling_h
// Creation of the scaling: its reference (a B-rep reference also a child) and its ratio, a real
// parameter of at least 0 by steps of 0.1; inserted in the procedural view and stamped.
#include "ZOVPrtFBase.h"

class ZOVPrtFScaling : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var CreateScaling(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iReference,
                                   double iFactor);
};

#endif
