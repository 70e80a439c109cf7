#ifndef ZOVPrtShape3DBehaviorExt_h
#define ZOVPrtShape3DBehaviorExt_h
// 3D behaviour of every shape feature, and base of the BehaviorImpl members of the families:
// a solid, not a shape, not a datum; a volume when the feature's ZOVIMf3DBehavior2 says so.
#include "ZOVMfInOutBases.h"

class ZOV_EXPORT ZOVPrtShape3DBehaviorExt : public ZOVMf3DBehaviorImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtShape3DBehaviorExt();
  ~ZOVPrtShape3DBehaviorExt() override;

  // S_OK.
  HRESULT IsASolid() override;
  // E_FAIL.
  HRESULT IsAShape() override;
  // E_FAIL.
  HRESULT IsADatum() override;
  // IsAVolume of the feature's ZOVIMf3DBehavior2; E_FAIL without it.
  HRESULT IsAVolume() override;
};

#endif
