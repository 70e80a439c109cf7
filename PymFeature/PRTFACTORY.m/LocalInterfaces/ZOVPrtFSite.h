#ifndef ZOVPrtFSite_h
#define ZOVPrtFSite_h
// Creation of a pattern site ("Site"), a bare sub-feature of a pattern.
#include "ZOVPrtFBase.h"

class ZOVPrtFSite : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateSite(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
