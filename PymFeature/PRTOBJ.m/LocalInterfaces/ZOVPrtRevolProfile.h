#ifndef ZOVPrtRevolProfile_h
#define ZOVPrtRevolProfile_h
// The shaft and groove family of a profile (ZOVIPrtRevolProfile): the revolution check, the
// revolution rule for the point and direction and the test of an open profile closed by the axis.
// The revolution is the profile's father; its axis comes from its ZOVIPrtRevol interface. Until the
// revolution features answer it, a profile has no revolution axis and the axis rules pass.
#include "ZOVClassMacros.h"
#include "ZOVPrtProfileBase.h"

class ZOVPrtRevolProfile : public ZOVPrtProfileBase {
  ZOVDeclareClass;

 public:
  ZOVPrtRevolProfile();
  ~ZOVPrtRevolProfile() override;
  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oCode) override;
  int CheckProfile(int iFlag, int& oCode) override;
  virtual int AreContoursOnOneSideOfAxis();
  virtual HRESULT CheckOpenProfileForRevolution();
};

#endif
