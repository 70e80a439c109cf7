#ifndef ZOVPrtSweepProfile_h
#define ZOVPrtSweepProfile_h
// The rib and slot family of a profile (ZOVIPrtSweepProfile): its check; the point and direction
// follow the base rule.
#include "ZOVClassMacros.h"
#include "ZOVPrtProfileBase.h"

class ZOVPrtSweepProfile : public ZOVPrtProfileBase {
  ZOVDeclareClass;

 public:
  ZOVPrtSweepProfile();
  ~ZOVPrtSweepProfile() override;
  int CheckProfile(int iFlag, int& oCode) override;
};

#endif
