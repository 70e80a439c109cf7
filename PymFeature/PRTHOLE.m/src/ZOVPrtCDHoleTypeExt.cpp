// The counterdrilled hole's type object: the counterdrill's diameter, angle and depth, the
// countersink diameter of mode 1 and the mode.
#include "ZOVClassMacros.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleParms.h"

// Reads and writes the counterdrill's data as attributes of the implementation object, with no
// state of its own. The sizes come back as parameters found through key pairs, while the mode is a
// plain integer attribute.
class ZOVPrtCDHoleTypeExt : public ZOVIPrtHoleCDType {
  ZOVDeclareClass;

 public:
  HRESULT GetDiameter(ZOVIVogParm_var& oDiameter) override {
    oDiameter = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterDrilledTypeDiameter(),
                               ZOVKeySetPym::GetKeyHoleCounterDrilledTypeNewDiameter());
    return S_OK;
  }
  HRESULT GetAngle(ZOVIVogParm_var& oAngle) override {
    oAngle = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterDrilledTypeAngle(),
                            ZOVKeySetPym::GetKeyHoleCounterDrilledTypeNewAngle());
    return S_OK;
  }
  HRESULT GetDepth(ZOVIVogParm_var& oDepth) override {
    oDepth = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterDrilledTypeDepth(),
                            ZOVKeySetPym::GetKeyHoleCounterDrilledTypeNewDepth());
    return S_OK;
  }
  HRESULT GetCounterSunkDiameter(ZOVIVogParm_var& oDiameter) override {
    oDiameter = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterDrilledTypeCounterSunkDiameter(),
                               ZOVKeySetPym::GetKeyHoleCounterDrilledTypeNewCounterSunkDiameter());
    // Unlike the other sizes, this one fails when there is no parameter, so the return code alone
    // tells the caller whether a countersink diameter was found.
    return oDiameter ? S_OK : E_FAIL;
  }
  HRESULT GetMode(int& oMode) override {
    oMode = 0;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleCounterDrilledTypemode();
    // A mode that was never set leaves oMode at 0 and still succeeds; just a missing attribute
    // access is an error.
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetIntegerValue(key, oMode);
    return S_OK;
  }
  HRESULT SetMode(const int& iMode) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    // The value is stored without a range check; the adapter's SetCDMode lets through 0 and 1
    // before it calls this.
    return access ? access->SetInteger(ZOVKeySetPym::GetKeyHoleCounterDrilledTypemode(), iMode) : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtCDHoleTypeExt, BOAImplementation, ZOVIPrtHoleCDType, "HoleCounterDrilledType");
ZOVImplementBOA(ZOVIPrtHoleCDType, ZOVPrtCDHoleTypeExt);
