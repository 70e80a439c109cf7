#ifndef ZOVPrtFSolidCombine_h
#define ZOVPrtFSolidCombine_h
// Creation of solid combines: the start-up ("SolidCombine") inserted in the procedural view; for each
// component a new profile receiving the given element and an axis whose element is that profile (its
// normal is the component's direction); the configuration stamped and the solid's activity set.
#include "ZOVPrtFBase.h"

class ZOVPrtFSolidCombine : public ZOVPrtFBase {
 public:
  // NULL_var when the start-up is not instantiated. A missing interface that a step needs raises
  // the host's null-pointer error at that step; what was made before stays in the part.
  ZOVISpecObject_var CreateSolidCombine(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFirst,
                                        const ZOVISpecObject_var& iSecond);
};

#endif
