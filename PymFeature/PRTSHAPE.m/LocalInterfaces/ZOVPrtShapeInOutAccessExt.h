#ifndef ZOVPrtShapeInOutAccessExt_h
#define ZOVPrtShapeInOutAccessExt_h
// Input and output of shape features: the host's in/out access on the shape-feature result keys.
#include "ZOVMfInOutBases.h"

class ZOVPrtShapeInOutAccessExt : public ZOVMfInOutAccessImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeInOutAccessExt();
  ~ZOVPrtShapeInOutAccessExt() override;
  ZOVISpecAttrKey* GetResultInKey() override;
  ZOVISpecAttrKey* GetResultOutKey() override;
};

#endif
