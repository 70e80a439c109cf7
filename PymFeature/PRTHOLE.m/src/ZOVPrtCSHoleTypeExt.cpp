// The countersunk hole's type object: the countersink's angle, depth, diameter and mode.
#include "ZOVClassMacros.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleParms.h"

// Serves the countersink's three sizes as parameters and its mode as an integer, all kept on the
// implementation object. It hands out all three sizes whatever the mode; choosing the two that
// count is left to the adapter.
class ZOVPrtCSHoleTypeExt : public ZOVIPrtHoleCSType {
  ZOVDeclareClass;

 public:
  HRESULT GetAngle(ZOVIVogParm_var& oAngle) override {
    oAngle = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterSunkTypeAngle(),
                            ZOVKeySetPym::GetKeyHoleCounterSunkTypeNewAngle());
    return S_OK;
  }
  HRESULT GetDepth(ZOVIVogParm_var& oDepth) override {
    oDepth = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterSunkTypeDepth(),
                            ZOVKeySetPym::GetKeyHoleCounterSunkTypeNewDepth());
    return S_OK;
  }
  HRESULT GetDiameter(ZOVIVogParm_var& oDiameter) override {
    oDiameter = ZOVPrtHoleParm(GetImpl(), ZOVKeySetPym::GetKeyHoleCounterSunkTypeDiameter(),
                               ZOVKeySetPym::GetKeyHoleCounterSunkTypeNewDiameter());
    return S_OK;
  }
  HRESULT GetMode(int& oMode) override {
    oMode = 0;
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleCounterSunkTypeMode();
    // With no attribute access, or no value set yet, the mode stays 0 and the call succeeds.
    // SetMode differs: it returns E_FAIL without access, since the value would be lost.
    if (access && access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetIntegerValue(key, oMode);
    return S_OK;
  }
  HRESULT SetMode(const int& iMode) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    // Stored as given; the range 0 to 2 is checked in the adapter's SetCSMode.
    return access ? access->SetInteger(ZOVKeySetPym::GetKeyHoleCounterSunkTypeMode(), iMode) : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtCSHoleTypeExt, BOAImplementation, ZOVIPrtHoleCSType, "HoleCounterSunkType");
ZOVImplementBOA(ZOVIPrtHoleCSType, ZOVPrtCSHoleTypeExt);
