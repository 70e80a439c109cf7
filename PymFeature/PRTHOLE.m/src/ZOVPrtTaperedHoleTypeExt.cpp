// The tapered hole's type object: its taper angle.
#include "ZOVClassMacros.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleParms.h"

// Fetches the taper angle parameter through two keys at every call and holds no copy of it.
class ZOVPrtTaperedHoleTypeExt : public ZOVIPrtHoleTaperedType {
  ZOVDeclareClass;

 public:
  HRESULT GetAngle(ZOVIVogParm_var& oAngle) override {
    oAngle = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleTaperedTypeAngle(),
                            ZOVKeySetPym::GetKeyHoleTaperedTypeNewAngle());
    // S_OK is returned whatever the lookup gave, so a caller has to test oAngle itself.
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtTaperedHoleTypeExt, BOAImplementation, ZOVIPrtHoleTaperedType, "HoleTaperedType");
ZOVImplementBOA(ZOVIPrtHoleTaperedType, ZOVPrtTaperedHoleTypeExt);
