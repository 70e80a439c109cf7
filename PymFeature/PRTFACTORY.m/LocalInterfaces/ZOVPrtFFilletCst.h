#ifndef ZOVPrtFFilletCst_h
#define ZOVPrtFFilletCst_h
// Creation of a fillet constraint with its radius parameter (0 mm), in no fillet.
#include "ZOVPrtFBase.h"

class ZOVPrtFFilletCst : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateFilletCst(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
