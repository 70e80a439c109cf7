#ifndef ZOVPrtStiffenerProfile_h
#define ZOVPrtStiffenerProfile_h
// The stiffener family of a profile (ZOVIPrtStiffenerProfile): its check; the point and direction
// follow the base rule.
#include "ZOVClassMacros.h"
#include "ZOVPrtProfileBase.h"

class ZOVPrtStiffenerProfile : public ZOVPrtProfileBase {
  ZOVDeclareClass;

 public:
  ZOVPrtStiffenerProfile();
  ~ZOVPrtStiffenerProfile() override;
  int CheckProfile(int iFlag, int& oCode) override;
};

#endif
