#ifndef ZOVPrtFAutoFillet_h
#define ZOVPrtFAutoFillet_h
// Creation of the automatic fillet: its functional surfaces, round, fillet and curvature radii (the
// first two with manipulators of the model's scale), slivers, part element, workshop and the part's
// activations, placed in context by the workshop; no insertion operation. A fillet that cannot be
// placed is removed (NULL_var).
#include "ZOVPrtFBase.h"

class ZOVPrtFAutoFillet : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateAutoFillet(const ZOVIContainer_var& iContainer, const ZOVListValZOVISpecObject_var* iSurfaces,
                                      double iRoundRadius, double iFilletRadius,
                                      const ZOVListValZOVISpecObject_var* iSlivers, const ZOVISpecObject_var& iPartElement,
                                      const ZOVISpecObject_var& iTarget, int iWorkshop);
};

#endif
