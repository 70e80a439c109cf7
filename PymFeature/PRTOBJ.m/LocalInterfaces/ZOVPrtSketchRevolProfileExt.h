#ifndef ZOVPrtSketchRevolProfileExt_h
#define ZOVPrtSketchRevolProfileExt_h
// The shaft and groove family of a sketch used as a profile: its check is the sketch's revolution
// check; an open sketch always counts as closable by the axis.
// The point and direction are not given (result 0).
#include "ZOVClassMacros.h"
#include "ZOVIPrtRevolProfile.h"

class ZOVPrtSketchRevolProfileExt : public virtual ZOVIPrtRevolProfile {
  ZOVDeclareClass;

 public:
  ZOVPrtSketchRevolProfileExt();
  ~ZOVPrtSketchRevolProfileExt() override;
  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oCode) override;
  int CheckProfile(int iFlag, int& oCode) override;
  HRESULT CheckOpenProfileForRevolution() override;
};

#endif
