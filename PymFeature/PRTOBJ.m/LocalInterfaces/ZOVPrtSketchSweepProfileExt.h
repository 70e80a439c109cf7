#ifndef ZOVPrtSketchSweepProfileExt_h
#define ZOVPrtSketchSweepProfileExt_h
// The rib and slot family of a sketch used as a profile: its check is the sketch's sweep check.
// The point and direction are not given (result 0).
#include "ZOVClassMacros.h"
#include "ZOVIPrtSweepProfile.h"

class ZOVPrtSketchSweepProfileExt : public virtual ZOVIPrtSweepProfile {
  ZOVDeclareClass;

 public:
  ZOVPrtSketchSweepProfileExt();
  ~ZOVPrtSketchSweepProfileExt() override;
  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oCode) override;
  int CheckProfile(int iFlag, int& oCode) override;
};

#endif
