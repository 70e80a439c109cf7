// Characteristic point and direction of a pad or pocket: its profile's box centre and the
// reference normal of its cut-copy-paste behaviour.
#include "ZOVClassMacros.h"
#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtProfile.h"
#include "ZOVPrtReferenceNormal.h"

class ZOVPrtPrismCharactGE : public virtual ZOVICharacteristicGeomElem {
  ZOVDeclareClass;

 public:
  // 0 with the profile's box centre; E_FAIL without a prism interface or profile, or when reading
  // it raises a host error.
  HRESULT GetCharacteristicPoint(ZOVMathPoint& oPoint) override {
    try {
      ZOVIPrism_var prism(GetImpl());
      ZOVIPrtProfile_var profile(prism->GetProfile().get());
      double x = 0.0, y = 0.0, z = 0.0;
      profile->GetBoxCenter(x, y, z);
      oPoint = ZOVMathPoint(x, y, z);
    } catch (ZOVError* e) {
      e->Flush();
      return E_FAIL;
    }
    return S_OK;
  }
  HRESULT GetCharacteristicDirection(ZOVMathDirection& oDirection) override {
    return ZOVPrtGetReferenceNormal(GetImpl(), oDirection);
  }
};

ZOVImplementClass(ZOVPrtPrismCharactGE, BOAImplementation, ZOVICharacteristicGeomElem, "Prism");
ZOVImplementBOA(ZOVICharacteristicGeomElem, ZOVPrtPrismCharactGE);
