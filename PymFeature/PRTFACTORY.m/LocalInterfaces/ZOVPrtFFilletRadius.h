#ifndef ZOVPrtFFilletRadius_h
#define ZOVPrtFFilletRadius_h
// Creation of a fillet radius sub-feature (instantiation only), in no fillet.
#include "ZOVPrtFBase.h"

class ZOVPrtFFilletRadius : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateFilletRadius(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
