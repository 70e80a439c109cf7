#ifndef ZOVPrtFUserPatt_h
#define ZOVPrtFUserPatt_h
// Creation of user patterns: instantiated, placed by its context, stamped, its item, positioning
// elements and step element written, its instance count made as a child, its site.
#include "ZOVPrtFBase.h"
#include "ZOVSpecTypes.h"

class ZOVPrtFUserPatt : public ZOVPrtFBase {
 public:
  // NULL_var when the start-up cannot be instantiated or the pattern has no attribute access.
  ZOVISpecObject_var CreateUserPatt(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iItem, int iCount,
                                    const ZOVListValZOVISpecObject_var& iPositions, const ZOVISpecObject_var& iStep,
                                    int iContext = 0);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
