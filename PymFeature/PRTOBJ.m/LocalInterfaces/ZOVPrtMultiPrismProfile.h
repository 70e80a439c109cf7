#ifndef ZOVPrtMultiPrismProfile_h
#define ZOVPrtMultiPrismProfile_h
// The multi-pad and multi-pocket family of a profile (ZOVIPrtMultiPrismProfile): its check.
#include "ZOVClassMacros.h"
#include "ZOVPrtProfileBase.h"

class ZOVPrtMultiPrismProfile : public ZOVPrtProfileBase {
  ZOVDeclareClass;

 public:
  ZOVPrtMultiPrismProfile();
  ~ZOVPrtMultiPrismProfile() override;
  int CheckProfile(int iFlag, int& oCode) override;
};

#endif
