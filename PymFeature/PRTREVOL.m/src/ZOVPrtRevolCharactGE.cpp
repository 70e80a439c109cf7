// Characteristic point and direction of a shaft or groove: the foot on its axis of the profile's
// box centre, and the reference normal of its cut-copy-paste behaviour.
#include "ZOVClassMacros.h"
#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIPrtProfile.h"
#include "ZOVPrtReferenceNormal.h"
#include "ZOVIPrtRevol.h"
#include "ZOVIRevol.h"

class ZOVPrtRevolCharactGE : public virtual ZOVICharacteristicGeomElem {
  ZOVDeclareClass;

 public:
  // E_FAIL, the point untouched, without revolution, revolution services or profile, or when
  // reading them raises a host error.
  HRESULT GetCharacteristicPoint(ZOVMathPoint& oPoint) override {
    try {
      ZOVIRevol_var revol(GetImpl());
      ZOVIPrtRevol_var services(GetImpl());
      ZOVIPrtProfile_var profile(revol->GetProfile().get());
      const ZOVMathLine axis = services->GetAxisLine();
      double x = 0.0, y = 0.0, z = 0.0;
      profile->GetBoxCenter(x, y, z);
      oPoint = Projection(ZOVMathPoint(x, y, z), axis);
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

ZOVImplementClass(ZOVPrtRevolCharactGE, BOAImplementation, ZOVICharacteristicGeomElem, "Revol");
ZOVImplementBOA(ZOVICharacteristicGeomElem, ZOVPrtRevolCharactGE);
