#ifndef ZOVPrtFAxis1_h
#define ZOVPrtFAxis1_h
// Creation of the axis sub-feature ("Axis1") of sketch-based features: bare, or with an origin and a
// free direction held by a "Direction" sub-feature. The axis is not inserted anywhere and carries
// no configuration: the feature asking for it aggregates it.
#include "ZOVPrtFBase.h"

class ZOVPrtFAxis1 : public ZOVPrtFBase {
 public:
  // The bare axis (its start-up values), NULL_var when not instantiated.
  ZOVISpecObject_var CreateAxis1(const ZOVIContainer_var& iContainer);
  // The axis with its origin under OX, OY, OZ and, unless the direction's squared length is 0, a
  // Direction sub-feature holding the components unchanged (DX, DY, DZ) under the axis's
  // "Direction", aggregated under the axis.
  ZOVISpecObject_var CreateAxis1(const ZOVIContainer_var& iContainer, double iOX, double iOY, double iOZ, double iDX,
                                 double iDY, double iDZ);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
