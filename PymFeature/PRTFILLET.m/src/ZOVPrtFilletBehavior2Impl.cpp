// Volume behaviour of the fillets: a fillet is a volume when its input (the master of a slave
// geometry) is one, unless volumes must be trimmed and it keeps its support untrimmed; an input
// without volume behaviour makes a volume only in fillet workshop 4. What is no fillet, or has no
// in/out access, gets the base answer.
#include "ZOVClassMacros.h"
#include "ZOVIFillet.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMf3DBehavior2Adapter.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtSwitches.h"

class ZOVPrtFilletBehavior2Impl : public ZOVMf3DBehavior2Adapter {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    if (!inOut) return ZOVMf3DBehavior2Adapter::IsAVolume();
    ZOVISpecObject_var input = inOut->GetFeatureInOnCurrentContext();
    ZOVISlaveGeometry_var slave(input.get());
    ZOVISpecObject_var master;
    if (slave && slave->IsSlave(master) && master) input = master;
    ZOVIFillet_var fillet(GetImpl());
    if (ZOVIMf3DBehavior2_var volume = ZOVIMf3DBehavior2_var(input.get())) {
      if (!fillet) return E_FAIL;
      int trim = 1;
      fillet->GetTrimSupportMode(trim);
      if (FAILED(volume->IsAVolume())) return E_FAIL;
      return !ZOVPrtSwitch(ZOVSwitch_prt_Allowed_NoTrim_Volume) || trim == 0 ? S_OK : E_FAIL;
    }
    if (!fillet) return ZOVMf3DBehavior2Adapter::IsAVolume();
    int workshop = 0;
    if (FAILED(fillet->GetFilletWorkShop(workshop))) workshop = 0;
    return workshop == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtFilletBehavior2Impl, BOAImplementation, ZOVIMf3DBehavior2, "Fillet");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtFilletBehavior2Impl);
