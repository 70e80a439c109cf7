#ifndef ZOVPrtFThread_h
#define ZOVPrtFThread_h
// Creation of threads and taps: the start-up instantiated and inserted in the procedural view, its
// support and limit faces (either may be null), the diameter, depth, pitch and side the part's last
// thread left (else 10, 10, 1 model scale and right), a bottom of type 0, no standard; stamped.
#include "ZOVPrtFBase.h"

class ZOVPrtFThread : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  virtual ZOVISpecObject_var CreateThreadStartUp(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var CreateThread(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSupport,
                                  const ZOVISpecObject_var& iLimit);
};

#endif
