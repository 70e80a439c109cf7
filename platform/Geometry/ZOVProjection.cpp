// Projection of a point on a curve.
#include <algorithm>

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>

#include "ZOVOccAccess.h"
#include "ZOVProjection.h"

ZOVProjectionPtCrv::ZOVProjectionPtCrv(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                       const ZOVMathPoint& iPoint, ZOVCurve* iCurve)
    : ZOVGeoOperator(iFactory, iConfiguration), _from(iPoint), _curve(iCurve) {}

ZOVProjectionPtCrv::~ZOVProjectionPtCrv() = default;

ZOVPoint* ZOVProjectionPtCrv::GetPoint(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_feet.size() ? _feet[iPosition - 1].point : nullptr;
}

HRESULT ZOVProjectionPtCrv::GetParam(int iPosition, ZOVCrvParam& oParam) const {
  if (iPosition < 1 || iPosition > (int)_feet.size()) return E_FAIL;
  oParam.SetParam(_feet[iPosition - 1].t);
  return S_OK;
}

double ZOVProjectionPtCrv::GetDistance(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_feet.size() ? _feet[iPosition - 1].distance : -1.0;
}

void ZOVProjectionPtCrv::RunOperator() {
  _feet.clear();
  double f = 0.0, l = 0.0;
  Handle(Geom_Curve) c = _curve ? ZOVOccCurve(_curve, &f, &l) : Handle(Geom_Curve)();
  if (c.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  if (f > l) std::swap(f, l);
  GeomAdaptor_Curve ac(c, f, l);
  Extrema_ExtPC ext(ZOVOccPnt(_from), ac, f, l);
  std::vector<Foot> feet;
  if (!ext.IsDone()) return;  // no perpendicular foot within the limits
  for (int i = 1; i <= ext.NbExt(); ++i)
    if (ext.IsMin(i)) feet.push_back({nullptr, ext.Point(i).Parameter(), std::sqrt(ext.SquareDistance(i))});
  std::sort(feet.begin(), feet.end(), [](const Foot& a, const Foot& b) { return a.distance < b.distance; });
  for (Foot& x : feet) {
    x.point = GetFactory()->CreateCartesianPoint(ZOVMathOf(ac.Value(x.t)));
    _feet.push_back(x);
  }
}

ZOVProjectionPtCrv* ZOVCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVPoint* iPoint,
                                        ZOVCurve* iCurve) {
  if (!iFactory || !iPoint || !iCurve) return nullptr;
  return new ZOVProjectionPtCrv(iFactory, iConfiguration, iPoint->GetMathPoint(), iCurve);
}
