#ifndef ZOVPrtFChamferRibbon_h
#define ZOVPrtFChamferRibbon_h
// Creation of a chamfer ribbon (set up by the chamfer creation).
#include "ZOVPrtFBase.h"

class ZOVPrtFChamferRibbon : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var& CreateChamferRibbon(ZOVISpecObject_var& oRibbon, ZOVIContainer_var iContainer);
  void LoadStartUp(ZOVIContainer_var iContainer);
};

#endif
