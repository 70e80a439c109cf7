/*
 * Gives the normal of a face at a point in space, by way of the parameters of the face's surface.
 */
#include "ZOVTopMathEvalToolKit.h"

ZOVTopMathEvalToolKit::ZOVTopMathEvalToolKit(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration)
    : _factory(iFactory), _configuration(iConfiguration) {}

ZOVTopMathEvalToolKit::~ZOVTopMathEvalToolKit() = default;

HRESULT ZOVTopMathEvalToolKit::GetNormal(ZOVFace* iFace, const ZOVMathPoint& iPoint, ZOVMathVector& oNormal) const {
  // A null face and a face without surface end in the same error, with oNormal left untouched.
  ZOVSurface* surface = iFace ? iFace->GetSurface() : nullptr;
  if (!surface) return E_INVALIDARG;
  const ZOVMathDirection n = iFace->EvalNormal(surface->GetParam(iPoint), 1);
  oNormal = ZOVMathVector(n.GetX(), n.GetY(), n.GetZ());
  return S_OK;
}

ZOVTopMathEvalToolKit* ZOVVebbCreateTopMathEvalToolKit(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration) {
  return iFactory ? new ZOVTopMathEvalToolKit(iFactory, iConfiguration) : nullptr;
}
