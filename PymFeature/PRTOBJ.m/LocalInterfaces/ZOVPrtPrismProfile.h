#ifndef ZOVPrtPrismProfile_h
#define ZOVPrtPrismProfile_h
// The pad and pocket family of a profile (ZOVIPrtPrismProfile): the prism check and the prism
// rule for the point and direction.
#include "ZOVClassMacros.h"
#include "ZOVPrtProfileBase.h"

class ZOVPrtPrismProfile : public ZOVPrtProfileBase {
  ZOVDeclareClass;

 public:
  ZOVPrtPrismProfile();
  ~ZOVPrtPrismProfile() override;
  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oCode) override;
  int CheckProfile(int iFlag, int& oCode) override;
};

#endif
