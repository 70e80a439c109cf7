/*
 * Gives the characteristic point and direction of stiffeners, sweeps and holes, taken from the
 * anchor point and reference normal of their ZOVIMechanicalCCP interface. Thrown errors are
 * flushed and come back as E_FAIL.
 */
#include "ZOVPrtCharactGeomElemExt.h"

#include "ZOVIMechanicalCCP.h"
#include "ZOVPrtReferenceNormal.h"

ZOVImplementClassExtending(ZOVPrtCharactGeomElemExt, BOAImplementation, ZOVICharacteristicGeomElem, "Stiffener",
                           "Sweep", "Hole");
ZOVImplementBOA(ZOVICharacteristicGeomElem, ZOVPrtCharactGeomElemExt);

ZOVPrtCharactGeomElemExt::ZOVPrtCharactGeomElemExt() = default;
ZOVPrtCharactGeomElemExt::~ZOVPrtCharactGeomElemExt() = default;

HRESULT ZOVPrtCharactGeomElemExt::GetCharacteristicPoint(ZOVMathPoint& oPoint) {
  ZOVTry {
    ZOVIMechanicalCCP_var ccp(GetImpl());
    ZOVMathPoint anchor = ccp->GetAnchorPoint();
    oPoint = anchor;
  }
  ZOVCatch(ZOVError, error) {
    error->Flush();
    return E_FAIL;
  }
  ZOVEndTry;
  return S_OK;
}

HRESULT ZOVPrtCharactGeomElemExt::GetCharacteristicDirection(ZOVMathDirection& oDirection) {
  return ZOVPrtGetReferenceNormal(GetImpl(), oDirection);
}

// The normal is read into a local first, so an error thrown by the getter leaves oDirection as the
// caller passed it.
HRESULT ZOVPrtGetReferenceNormal(ZOVBaseUnknown* iFeature, ZOVMathDirection& oDirection) {
  ZOVTry {
    ZOVIMechanicalCCP_var ccp(iFeature);
    ZOVMathDirection normal = ccp->GetReferenceNormal();
    oDirection = normal;
  }
  ZOVCatch(ZOVError, error) {
    error->Flush();
    return E_FAIL;
  }
  ZOVEndTry;
  return S_OK;
}
