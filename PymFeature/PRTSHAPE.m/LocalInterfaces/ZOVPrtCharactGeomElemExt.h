#ifndef ZOVPrtCharactGeomElemExt_h
#define ZOVPrtCharactGeomElemExt_h
// Characteristic point and direction of stiffeners, sweeps and holes: their anchor point and
// reference normal; a host error on the way gives E_FAIL.
#include "ZOVClassMacros.h"
#include "ZOVICharacteristicGeomElem.h"

class ZOVPrtCharactGeomElemExt : public virtual ZOVICharacteristicGeomElem {
  ZOVDeclareClass;

 public:
  ZOVPrtCharactGeomElemExt();
  ~ZOVPrtCharactGeomElemExt() override;
  HRESULT GetCharacteristicPoint(ZOVMathPoint& oPoint) override;
  HRESULT GetCharacteristicDirection(ZOVMathDirection& oDirection) override;
};

#endif
