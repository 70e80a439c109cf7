#ifndef ZOVPrtShapeUpdExt_h
#define ZOVPrtShapeUpdExt_h
// The host's shape update of a shape feature: the spec object's update.
#include "ZOVClassMacros.h"
#include "ZOVIShapeUpdate.h"

class ZOVPrtShapeUpdExt : public virtual ZOVIShapeUpdate {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeUpdExt();
  ~ZOVPrtShapeUpdExt() override;
  int IsShapeUpdateDelegated() override;  // 0
  // The spec object's Update (errors pass unchanged); a feature that is no spec object raises
  // ZOVMfErrNullPointerAccess naming "ShapeFeature".
  int UpdateShape() override;
};

#endif
