#ifndef ZOVPrtShapeInOutPlugsExt_h
#define ZOVPrtShapeInOutPlugsExt_h
// In- and out-plugs of shape features: the host's plugs on the shape-feature result keys.
#include "ZOVMfInOutBases.h"

class ZOVPrtShapeInOutPlugsExt : public ZOVMfInOutPlugsImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeInOutPlugsExt();
  ~ZOVPrtShapeInOutPlugsExt() override;
  ZOVISpecAttrKey* GetResultInKey() override;
  ZOVISpecAttrKey* GetResultOutKey() override;
};

#endif
