#ifndef ZOVPrtFCornerVertex_h
#define ZOVPrtFCornerVertex_h
// Creation of a chamfer's corner vertex (a sub-feature: neither placed nor stamped).
#include "ZOVPrtFBase.h"

class ZOVPrtFCornerVertex : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var& CreateCornerVertex(ZOVISpecObject_var& oVertex, ZOVIContainer_var& iContainer);
  void LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer);
};

#endif
