#ifndef ZOVPrtFSewSurface_h
#define ZOVPrtFSewSurface_h
// Creation of the sew surface: its context (4 and 1 kept, anything else 0), the surface (a B-rep
// reference also a child), the split type, intersect mode 0 and a "Deviation" length parameter
// (0.1 x the scale, step 0.001 x the scale); placed for its context (NULL_var, and nothing left in
// the part, when it cannot be placed), the configuration stamped.
#include "ZOVPrtFBase.h"

class ZOVPrtFSewSurface : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var MakeSewSurface(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSurface, int iType,
                                    int iContext, const ZOVISpecObject_var& iDestination);
  ZOVISpecObject_var CreateSewSurface(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSurface, int iType) {
    return MakeSewSurface(iContainer, iSurface, iType, 0, ZOVISpecObject_var());
  }
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
