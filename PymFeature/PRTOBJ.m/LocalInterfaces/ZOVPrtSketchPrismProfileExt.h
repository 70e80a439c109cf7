#ifndef ZOVPrtSketchPrismProfileExt_h
#define ZOVPrtSketchPrismProfileExt_h
// The pad and pocket family of a sketch used as a profile: its check is the sketch's prism check.
// The point and direction are not given (result 0).
#include "ZOVClassMacros.h"
#include "ZOVIPrtPrismProfile.h"

class ZOVPrtSketchPrismProfileExt : public virtual ZOVIPrtPrismProfile {
  ZOVDeclareClass;

 public:
  ZOVPrtSketchPrismProfileExt();
  ~ZOVPrtSketchPrismProfileExt() override;
  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oCode) override;
  int CheckProfile(int iFlag, int& oCode) override;
};

#endif
