// The counterbored hole's type object: the counterbore's diameter and depth.
#include "ZOVClassMacros.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleParms.h"

// Gives access to the counterbore's two parameters, each looked up on the implementation object by
// a pair of keys when asked for. Nothing is held here between calls. The getters return S_OK
// whatever the lookup gave, so a caller tests the parameter and not the return code.
class ZOVPrtCBHoleTypeExt : public ZOVIPrtHoleCBType {
  ZOVDeclareClass;

 public:
  HRESULT GetDiameter(ZOVIVogParm_var& oDiameter) override {
    oDiameter = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterBoredTypeDiameter(),
                               ZOVKeySetPym::GetKeyHoleCounterBoredTypeNewDiameter());
    return S_OK;
  }
  HRESULT GetDepth(ZOVIVogParm_var& oDepth) override {
    oDepth = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterBoredTypeDepth(),
                            ZOVKeySetPym::GetKeyHoleCounterBoredTypeNewDepth());
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtCBHoleTypeExt, BOAImplementation, ZOVIPrtHoleCBType, "HoleCounterBoredType");
ZOVImplementBOA(ZOVIPrtHoleCBType, ZOVPrtCBHoleTypeExt);
