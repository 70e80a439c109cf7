#ifndef ZOVPrtSketchStiffenerProfileExt_h
#define ZOVPrtSketchStiffenerProfileExt_h
// The stiffener family of a sketch used as a profile: its check is the sketch's stiffener check.
// The point and direction are not given (result 0).
#include "ZOVClassMacros.h"
#include "ZOVIPrtStiffenerProfile.h"

class ZOVPrtSketchStiffenerProfileExt : public virtual ZOVIPrtStiffenerProfile {
  ZOVDeclareClass;

 public:
  ZOVPrtSketchStiffenerProfileExt();
  ~ZOVPrtSketchStiffenerProfileExt() override;
  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oCode) override;
  int CheckProfile(int iFlag, int& oCode) override;
};

#endif
