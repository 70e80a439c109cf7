// Volume behaviour of the chamfer: it is a volume when its input (its feature-in, else its support)
// is one, unless volumes must be trimmed and it keeps its support untrimmed; an input without volume
// behaviour makes a volume only in context 4.
#include "ZOVClassMacros.h"
#include "ZOVIChamfer.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMf3DBehavior2Adapter.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtSwitches.h"

class ZOVPrtChamferBehavior2Impl : public ZOVMf3DBehavior2Adapter {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    if (!inOut) return ZOVMf3DBehavior2Adapter::IsAVolume();
    ZOVIChamfer_var chamfer(GetImpl());
    ZOVISpecObject_var input = inOut->GetFeatureInOnCurrentContext();
    ZOVISlaveGeometry_var slave(input.get());
    ZOVISpecObject_var master;
    if (slave && slave->IsSlave(master) && master) input = master;
    if (!input && chamfer) chamfer->GetChamferSupport(input);
    if (ZOVIMf3DBehavior2_var volume = ZOVIMf3DBehavior2_var(input.get())) {
      if (!chamfer) return E_FAIL;
      int trim = 0;
      chamfer->GetTrimSupportMode(trim);
      if (FAILED(volume->IsAVolume())) return E_FAIL;
      if (ZOVPrtSwitch(ZOVSwitch_prt_Allowed_NoTrim_Volume) && trim != 0) return E_FAIL;
      return S_OK;
    }
    if (!chamfer) return ZOVMf3DBehavior2Adapter::IsAVolume();
    int context = 0;
    chamfer->GetChamferContext(context);
    return context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtChamferBehavior2Impl, BOAImplementation, ZOVMf3DBehavior2Adapter, "Chamfer");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtChamferBehavior2Impl);
