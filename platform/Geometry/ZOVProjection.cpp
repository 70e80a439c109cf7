// Projections of a point on a curve and of a curve on a surface.
#include <algorithm>
#include <cmath>

#include <Extrema_ExtPC.hxx>
#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Standard_Failure.hxx>

#include "ZOVOccAccess.h"
#include "ZOVPointOnSurface.h"
#include "ZOVVebbProjection.h"
#include "ZOVProjection.h"

// The inputs are only stored. Until the operator has run, there are no feet: GetPoint gives null,
// GetParam E_FAIL and GetDistance -1.
ZOVProjectionPtCrv::ZOVProjectionPtCrv(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                       const ZOVMathPoint& iPoint, ZOVCurve* iCurve)
    : ZOVGeoOperator(iFactory, iConfiguration), _from(iPoint), _curve(iCurve) {}

ZOVProjectionPtCrv::~ZOVProjectionPtCrv() = default;

// Takes effect at the next run; feet already found stay as they are. A zero flag stores the limits
// but goes back to the curve's own.
void ZOVProjectionPtCrv::SetLimits(const ZOVCrvLimits& iLimits, int iFlag) {
  _limits = iLimits;
  _limited = iFlag != 0;
}

ZOVPoint* ZOVProjectionPtCrv::GetPoint(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_feet.size() ? _feet[iPosition - 1].point : nullptr;
}

// oParam is left untouched when the position is out of range.
HRESULT ZOVProjectionPtCrv::GetParam(int iPosition, ZOVCrvParam& oParam) const {
  if (iPosition < 1 || iPosition > (int)_feet.size()) return E_FAIL;
  oParam.SetParam(_feet[iPosition - 1].t);
  return S_OK;
}

// A real distance is never negative, so -1 marks a position without a foot.
double ZOVProjectionPtCrv::GetDistance(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_feet.size() ? _feet[iPosition - 1].distance : -1.0;
}

void ZOVProjectionPtCrv::RunOperator() {
  // Only the list is emptied. Points made by an earlier run stay in the factory until someone
  // removes them, so fetch them before running again.
  _feet.clear();
  double f = 0.0, l = 0.0;
  Handle(Geom_Curve) c = _curve ? ZOVOccCurve(_curve, &f, &l) : Handle(Geom_Curve)();
  if (c.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  if (_limited) {
    f = _limits.GetStart();
    l = _limits.GetEnd();
  }
  // Limits may come in either order, but GeomAdaptor_Curve throws when the first exceeds the last.
  if (f > l) std::swap(f, l);
  // A non-periodic curve is cut to its parameter range: on 0 to 10, limits 8 to 15 become 8 to 10,
  // while 12 to 15 become 12 to 10 and leave no feet. A periodic curve is not cut, so limits may
  // run across its seam.
  if (_limited && !c->IsPeriodic()) {
    f = std::max(f, c->FirstParameter());
    l = std::min(l, c->LastParameter());
    if (f > l) return;
  }
  GeomAdaptor_Curve ac(c, f, l);
  Extrema_ExtPC ext(ZOVOccPnt(_from), ac, f, l);
  std::vector<Foot> feet;
  if (!ext.IsDone()) return;  // no perpendicular foot within the limits
  // A perpendicular foot can also be a farthest point, and those are dropped. For a point 2 from
  // the centre of a full circle of radius 5, in its plane, the feet lie at 3 and 7, and only the
  // one at 3 is kept.
  for (int i = 1; i <= ext.NbExt(); ++i)
    if (ext.IsMin(i)) feet.push_back({nullptr, ext.Point(i).Parameter(), std::sqrt(ext.SquareDistance(i))});
  // Sorting comes before the points are made, so position 1 is the nearest foot.
  std::sort(feet.begin(), feet.end(), [](const Foot& a, const Foot& b) { return a.distance < b.distance; });
  for (Foot& x : feet) {
    x.point = GetFactory()->CreateCartesianPoint(ZOVMathOf(ac.Value(x.t)));
    _feet.push_back(x);
  }
}

// The point's coordinates are copied here, so moving iPoint afterwards does not affect the
// operator. The caller owns the operator returned.
ZOVProjectionPtCrv* ZOVCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVPoint* iPoint,
                                        ZOVCurve* iCurve) {
  if (!iFactory || !iPoint || !iCurve) return nullptr;
  return new ZOVProjectionPtCrv(iFactory, iConfiguration, iPoint->GetMathPoint(), iCurve);
}

ZOVProjectionCrvSur::ZOVProjectionCrvSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                         ZOVCurve* iCurve, ZOVSurface* iSurface)
    : ZOVGeoOperator(iFactory, iConfiguration), _curve(iCurve), _surface(iSurface) {}

ZOVProjectionCrvSur::~ZOVProjectionCrvSur() = default;

ZOVGeometry* ZOVProjectionCrvSur::GetSolution(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_solutions.size() ? _solutions[iPosition - 1].geometry : nullptr;
}

double ZOVProjectionCrvSur::GetDistance(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_solutions.size() ? _solutions[iPosition - 1].distance : -1.0;
}

// Works in two stages. Samples of the curve are projected to measure the gap and check the limits,
// then the modeller builds the parameter curve and its curve in space. A run gives one solution or
// none, and every early return leaves the list empty.
void ZOVProjectionCrvSur::RunOperator() {
  _solutions.clear();
  double f = 0.0, l = 0.0;
  Handle(Geom_Curve) c = _curve ? ZOVOccCurve(_curve, &f, &l) : Handle(Geom_Curve)();
  Handle(Geom_Surface) s = _surface ? ZOVOccSurface(_surface) : Handle(Geom_Surface)();
  if (c.IsNull() || s.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // The trimmed curve and the sampling below both run from f up to l.
  if (f > l) std::swap(f, l);
  ZOVSurLimits limits;
  _surface->GetLimits(limits);
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  limits.GetExtremities(u0, u1, v0, v1);
  const double tolerance = GetFactory()->GetToleranceForLengthes(2);
  // The gap: the farthest of the curve's sample points from the surface within its limits; a point
  // whose foot leaves the limits has none, and the curve no solution.
  const int kSamples = 16;
  double gap = 0.0;
  gp_Pnt2d ends[2];
  for (int i = 0; i <= kSamples; ++i) {
    // Gives 17 points, both ends included: for parameters 0 to 8 they fall at 0, 0.5, 1 and so on
    // up to 8.
    const gp_Pnt p = c->Value(f + (l - f) * i / kSamples);
    GeomAPI_ProjectPointOnSurf foot(p, s, u0, u1, v0, v1);
    if (!foot.IsDone() || foot.NbPoints() == 0) return;
    double u = 0.0, v = 0.0;
    foot.LowerDistanceParameters(u, v);
    // A small margin lets a foot on the border pass despite rounding: for a range of 100 it is
    // about 1e-7. The fixed 1e-12 keeps it above zero when the range is tiny.
    const double du = (u1 - u0) * 1e-9 + 1e-12, dv = (v1 - v0) * 1e-9 + 1e-12;
    if (u < u0 - du || u > u1 + du || v < v0 - dv || v > v1 + dv) return;
    // LowerDistance belongs to the nearest foot, so the gap is the largest of the 17 nearest
    // distances.
    gap = std::max(gap, foot.LowerDistance());
    // The parameters of the two end feet are kept to find the limits on the parameter curve
    // further down.
    if (i == 0) ends[0] = gp_Pnt2d(u, v);
    if (i == kSamples) ends[1] = gp_Pnt2d(u, v);
  }
  Handle(Geom_Surface) bounded = new Geom_RectangularTrimmedSurface(s, u0, u1, v0, v1);
  Handle(Geom_Curve) piece = new Geom_TrimmedCurve(c, f, l);
  Handle(Geom2d_Curve) uv;
  Handle(Geom_Curve) onSurface;
  double first = 0.0, last = 0.0;
  try {
    // Curve2d may overwrite its tolerance argument with the one it reached, so it gets a copy and
    // BuildCurve3d still receives the factory's value.
    double reached = tolerance;
    uv = GeomProjLib::Curve2d(piece, f, l, bounded, reached);
    if (uv.IsNull()) return;
    // The limits: the parameters of the ends' feet (the parameter curve may run at its own speed).
    first = uv->FirstParameter();
    last = uv->LastParameter();
    Geom2dAPI_ProjectPointOnCurve onStart(ends[0], uv, first, last), onEnd(ends[1], uv, first, last);
    // If either end has no foot on the parameter curve, its full range is kept.
    if (onStart.NbPoints() && onEnd.NbPoints()) {
      first = onStart.LowerDistanceParameter();
      last = onEnd.LowerDistanceParameter();
      // The parameter curve may run against the original: feet at 7 and 3 give the limits 3 to 7.
      if (first > last) std::swap(first, last);
    }
    // The curve in space on the parameter curve's parametrisation.
    Handle(Geom2dAdaptor_Curve) uvAdaptor = new Geom2dAdaptor_Curve(uv, first, last);
    Handle(GeomAdaptor_Surface) surfaceAdaptor = new GeomAdaptor_Surface(bounded);
    Adaptor3d_CurveOnSurface onAdaptor(uvAdaptor, surfaceAdaptor);
    double maxDeviation = 0.0, averageDeviation = 0.0;
    // The result comes back through onSurface, which stays null when no curve was built; the two
    // deviations are not used.
    GeomLib::BuildCurve3d(tolerance, onAdaptor, first, last, onSurface, maxDeviation, averageDeviation);
  } catch (const Standard_Failure&) {
    return;  // no projection
  }
  if (onSurface.IsNull()) return;
  // The parameter curve and the space curve share the limits first and last, since the second was
  // built on the first's parametrisation.
  ZOVPCurve* solution = ZOVOccCreatePCurve(GetFactory(), uv, onSurface, first, last, _surface);
  if (solution) _solutions.push_back({solution, gap});
}

ZOVProjectionCrvSur* ZOVCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVCurve* iCurve,
                                         ZOVSurface* iSurface) {
  if (!iFactory || !iCurve || !iSurface) return nullptr;
  return new ZOVProjectionCrvSur(iFactory, iConfiguration, iCurve, iSurface);
}

ZOVProjectionPtSur::ZOVProjectionPtSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                       const ZOVMathPoint& iPoint, ZOVSurface* iSurface,
                                       const ZOVMathDirection* iDirection)
    : ZOVGeoOperator(iFactory, iConfiguration), _from(iPoint), _surface(iSurface) {
  // The direction is copied, so the caller's object need not outlive the constructor. Without one,
  // _along stays false and RunOperator passes null, which asks for feet normal to the surface.
  if (iDirection) {
    _along = true;
    _direction = *iDirection;
  }
}

ZOVProjectionPtSur::~ZOVProjectionPtSur() = default;

ZOVGeometry* ZOVProjectionPtSur::GetSolution(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_solutions.size() ? _solutions[iPosition - 1].point : nullptr;
}

double ZOVProjectionPtSur::GetDistance(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_solutions.size() ? _solutions[iPosition - 1].distance : -1.0;
}

// The surface is not checked here but handed on as it is to the inner projection. Solutions keep
// the order of its feet; a foot for which no point could be made is skipped, so later ones move up
// a position.
void ZOVProjectionPtSur::RunOperator() {
  _solutions.clear();
  // The feet are those of the point-on-surface projection; each becomes a point on the surface.
  ZOVVebbProjectionPtSur feet(GetFactory(), GetSoftwareConfiguration(), _from, _surface, _along ? &_direction : nullptr);
  feet.Run();
  for (int i = 1; i <= feet.GetNumberOfResults(); ++i)
    if (ZOVPointOnSurface* p = ZOVCreatePointOnSurface(GetFactory(), feet.GetParam(i), _surface))
      _solutions.push_back({p, feet.GetDistance(i)});
}

ZOVProjectionPtSur* ZOVCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVPoint* iPoint,
                                        ZOVSurface* iSurface, const ZOVMathDirection* iDirection) {
  if (!iFactory || !iPoint || !iSurface) return nullptr;
  return new ZOVProjectionPtSur(iFactory, iConfiguration, iPoint->GetMathPoint(), iSurface, iDirection);
}
