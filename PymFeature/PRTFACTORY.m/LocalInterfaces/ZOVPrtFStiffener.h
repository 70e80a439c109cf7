#ifndef ZOVPrtFStiffener_h
#define ZOVPrtFStiffener_h
// Creation of stiffeners: the start-up ("Stiffener") inserted in the procedural view; a thickness
// top of 0 and a thickness of 1 (model scale), mode 0, thickness direction 1, symmetric; a new
// profile holding the given element; the depth direction found from the element and the body in
// when there is one; the configuration stamped and the solid's activity set.
#include "ZOVPrtFBase.h"

class ZOVPrtFStiffener : public ZOVPrtFBase {
 public:
  // NULL_var when the start-up is not instantiated; a host error during the creation ends the
  // insertion and passes on (the half-made stiffener stays in the part).
  ZOVISpecObject_var CreateStiffener(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iProfile);
};

#endif
