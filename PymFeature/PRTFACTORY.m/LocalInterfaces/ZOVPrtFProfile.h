#ifndef ZOVPrtFProfile_h
#define ZOVPrtFProfile_h
// Creation of an empty profile ("Profile"): its elements are added by the caller, which also
// aggregates it; it is placed in no tree.
#include "ZOVISpecObject.h"

class ZOVPrtFProfile {
 public:
  ZOVPrtFProfile() = default;
  virtual ~ZOVPrtFProfile() = default;

  virtual ZOVISpecObject_var CreateProfile(const ZOVIContainer_var& iContainer);
  virtual ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
