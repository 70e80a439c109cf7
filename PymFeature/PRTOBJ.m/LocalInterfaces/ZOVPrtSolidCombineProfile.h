#ifndef ZOVPrtSolidCombineProfile_h
#define ZOVPrtSolidCombineProfile_h
// The solid-combine family of a profile (ZOVIPrtSolidCombineProfile): its check.
#include "ZOVClassMacros.h"
#include "ZOVPrtProfileBase.h"

class ZOVPrtSolidCombineProfile : public ZOVPrtProfileBase {
  ZOVDeclareClass;

 public:
  ZOVPrtSolidCombineProfile();
  ~ZOVPrtSolidCombineProfile() override;
  virtual int CheckProfile(int& oCode);
};

#endif
