#ifndef ZOVPrtFCircPatt_h
#define ZOVPrtFCircPatt_h
// Creation of circular patterns: instantiated, placed by its context, stamped, its item,
// axis element, origin and axial sense written, its parameters made as children (crowns, places,
// their steps and the item's place, AngleXY, the radial and angular lengths, the stagger step), its
// site, instance rotation and complete crown.
#include "ZOVPrtFBase.h"
#include "ZOVSpecTypes.h"

class ZOVPrtFCircPatt : public ZOVPrtFBase {
 public:
  struct Crowns {
    bool axialSense = true;
    int radialNumber = 1, angularNumber = 1;
    double radialStep = 0, angularStep = 0;  // mm, degrees
    int radialPosition = 1, angularPosition = 1;
    double angle = 0;  // degrees
    bool instanceRotation = true, completeCrown = false;
    int context = 0;  // where it is placed and what it combines with (ZOVPrtFPattern)
  };
  // NULL_var when the start-up cannot be instantiated or the pattern has no attribute access.
  ZOVISpecObject_var CreateCircPatt(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iItem,
                                    const ZOVISpecObject_var& iDirection, const ZOVISpecObject_var& iOrigin,
                                    const Crowns& iCrowns);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
