// Volume behaviour of the defeaturing: its result's answer (through a slave geometry to its
// master) when the result has one, else a volume in context 4.
#include "ZOVClassMacros.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"

class ZOVEPrtDefeaturingBehavior2 : public virtual ZOVIMf3DBehavior2 {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    ZOVIPrtDefeaturing_var defeaturing(GetImpl());
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    if (!defeaturing || !inOut) return E_FAIL;
    ZOVISpecObject_var out = inOut->GetFeatureOutOnCurrentContext();
    ZOVISpecObject_var master;
    if (ZOVISlaveGeometry_var slave = ZOVISlaveGeometry_var(out.get()))
      if (slave->IsSlave(master) && master) out = master;
    // The feature's own answer is the context's; a result that is the feature itself gives none.
    ZOVIMf3DBehavior2_var result(out.get());
    if (result && out->GetImpl() != GetImpl()) return result->IsAVolume() >= 0 ? S_OK : E_FAIL;
    int context = 0;
    defeaturing->GetDefeaturingContext(context);
    return context == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingBehavior2, BOAImplementation, ZOVIMf3DBehavior2, "Defeaturing");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVEPrtDefeaturingBehavior2);
