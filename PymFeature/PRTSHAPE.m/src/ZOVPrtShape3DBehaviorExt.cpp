/*
 * Tells the platform that a "MechanicalShapeFeature" is a solid, and neither a shape nor a datum.
 * S_OK means yes and E_FAIL no.
 */
#include "ZOVPrtShape3DBehaviorExt.h"

#include "ZOVIMf3DBehavior2.h"

ZOVImplementClass(ZOVPrtShape3DBehaviorExt, BOAImplementation, ZOVMf3DBehaviorImpl, "MechanicalShapeFeature");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtShape3DBehaviorExt);

ZOVPrtShape3DBehaviorExt::ZOVPrtShape3DBehaviorExt() = default;
ZOVPrtShape3DBehaviorExt::~ZOVPrtShape3DBehaviorExt() = default;

HRESULT ZOVPrtShape3DBehaviorExt::IsASolid() { return S_OK; }
HRESULT ZOVPrtShape3DBehaviorExt::IsAShape() { return E_FAIL; }
HRESULT ZOVPrtShape3DBehaviorExt::IsADatum() { return E_FAIL; }

// The volume answer comes from ZOVIMf3DBehavior2 on the same object, and is no when that interface
// is absent.
HRESULT ZOVPrtShape3DBehaviorExt::IsAVolume() {
  ZOVIMf3DBehavior2_var behavior(this);
  return behavior ? behavior->IsAVolume() : E_FAIL;
}
