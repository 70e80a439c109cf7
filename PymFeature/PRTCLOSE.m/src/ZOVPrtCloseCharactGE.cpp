// Characteristic point and direction of the close surface: its body's centre of gravity and its
// reference normal.
#include "ZOVClassMacros.h"
#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIMechanicalCCP.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtMeasureServices.h"

class ZOVPrtCloseCharactGE : public virtual ZOVICharacteristicGeomElem {
  ZOVDeclareClass;

 public:
  HRESULT GetCharacteristicPoint(ZOVMathPoint& oPoint) override {
    ZOVISpecObject_var feature(GetImpl());
    return ComputeGravityCenter(feature, oPoint);
  }
  HRESULT GetCharacteristicDirection(ZOVMathDirection& oDirection) override {
    ZOVTry {
      ZOVIMechanicalCCP_var ccp(GetImpl());
      oDirection = ccp->GetReferenceNormal();
    }
    ZOVCatch(ZOVError, error) {
      error->Flush();
      return E_FAIL;
    }
    ZOVEndTry;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtCloseCharactGE, BOAImplementation, ZOVICharacteristicGeomElem, "CloseSurface");
ZOVImplementBOA(ZOVICharacteristicGeomElem, ZOVPrtCloseCharactGE);
