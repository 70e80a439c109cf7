// Intersection of a curve with a surface within their limits.
#include <algorithm>

#include <GeomAPI_IntCS.hxx>
#include <GeomLProp_SLProps.hxx>

#include "ZOVIntersectionCrvSur.h"
#include "ZOVOccAccess.h"
#include "ZOVToleranceServices.h"

ZOVIntersectionCrvSur::ZOVIntersectionCrvSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                             ZOVCurve* iCurve, ZOVSurface* iSurface)
    : ZOVGeoOperator(iFactory, iConfiguration), _curve(iCurve), _surface(iSurface) {}

ZOVIntersectionCrvSur::~ZOVIntersectionCrvSur() = default;

ZOVPoint* ZOVIntersectionCrvSur::GetPoint(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_points.size() ? _points[iPosition - 1].point : nullptr;
}

HRESULT ZOVIntersectionCrvSur::GetParams(int iPosition, ZOVCrvParam& oOnCurve, ZOVSurParam& oOnSurface) const {
  if (iPosition < 1 || iPosition > (int)_points.size()) return E_FAIL;
  const Pt& p = _points[iPosition - 1];
  oOnCurve.SetParam(p.t);
  oOnSurface.SetParams(p.u, p.v);
  return S_OK;
}

int ZOVIntersectionCrvSur::GetSide(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_points.size() ? _points[iPosition - 1].side : -1;
}

// _current is 0 before the first step and stops at one past the last point. With two points,
// successive calls give 1 (true), 2 (true), 3 (false) and then stay at 3, where GetPoint() answers
// null.
bool ZOVIntersectionCrvSur::NextPoint() {
  if (!HasRun()) Run();
  if (_current <= (int)_points.size()) ++_current;
  return _current <= (int)_points.size();
}

// Only stores the values; RunOperator reads them, so they must be set before Run or the first
// NextPoint to affect that run.
void ZOVIntersectionCrvSur::SetLimits(const ZOVCrvLimits& iLimits, int iFlag) {
  _limits = iLimits;
  _limited = iFlag != 0;
}

// Intersects first and filters by the limits afterwards, then sorts, and creates factory points
// last, so rejected intersections never reach the factory. Resetting _current makes a walk start
// again from the first point.
void ZOVIntersectionCrvSur::RunOperator() {
  _points.clear();
  _current = 0;
  double f = 0.0, l = 0.0;
  Handle(Geom_Curve) c = _curve ? ZOVOccCurve(_curve, &f, &l) : Handle(Geom_Curve)();
  Handle(Geom_Surface) s = _surface ? ZOVOccSurface(_surface) : Handle(Geom_Surface)();
  if (c.IsNull() || s.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Replaces both ends of the curve's own range, without intersecting the two ranges. The surface
  // limits still apply.
  if (_limited) {
    f = _limits.GetStart();
    l = _limits.GetEnd();
  }
  if (f > l) std::swap(f, l);
  ZOVSurLimits lim;
  _surface->GetLimits(lim);
  double u0, u1, v0, v1;
  lim.GetExtremities(u0, u1, v0, v1);
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  GeomAPI_IntCS inter(c, s);
  if (!inter.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "curve and surface intersection"));
  std::vector<Pt> found;
  for (int i = 1; i <= inter.NbPoints(); ++i) {
    double u, v, t;
    inter.Parameters(i, u, v, t);
    // Within the limits (a tolerance along the curve, the parameter box on the surface).
    gp_Pnt p = inter.Point(i);
    // Compares the point with the curve at t clamped into the range, which makes the tolerance a
    // length in space rather than a parameter step. On a line parametrised by length with limits 0
    // to 10, t = 10.0005 is measured from the point at 10, a distance of 0.0005, and is kept if
    // tol is at least that. The stored t is not clamped.
    if (p.Distance(c->Value(std::clamp(t, f, l))) > tol) continue;
    // The surface limits may be in either order, hence min and max. The 1e-9 margin is in
    // parameter units, unlike the length tolerance above.
    if (u < std::min(u0, u1) - 1e-9 || u > std::max(u0, u1) + 1e-9 || v < std::min(v0, v1) - 1e-9 || v > std::max(v0, v1) + 1e-9)
      continue;
    gp_Pnt cp;
    gp_Vec d1;
    c->D1(t, cp, d1);
    GeomLProp_SLProps props(s, u, v, 1, 1e-9);
    int side = 0;
    // Scaling by the tangent's length makes this a test on the angle alone. A tangent (0, 0, -2)
    // against a normal (0, 0, 1) gives -2, below -2e-9, so side is 1. An undefined normal or a
    // vanishing tangent leaves 0.
    if (props.IsNormalDefined() && d1.Magnitude() > 1e-12 && d1.Dot(gp_Vec(props.Normal())) < -1e-9 * d1.Magnitude()) side = 1;
    found.push_back({nullptr, t, u, v, side});
  }
  // Sorting before the points are created makes both the positions and the creation order in the
  // factory follow the curve's parameter.
  std::sort(found.begin(), found.end(), [](const Pt& a, const Pt& b) { return a.t < b.t; });
  for (Pt& p : found) {
    p.point = GetFactory()->CreatePointOnCurve(ZOVCrvParam(p.t), _curve.get());
    _points.push_back(p);
  }
}

ZOVIntersectionCrvSur* ZOVCreateIntersection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                             ZOVCurve* iCurve, ZOVSurface* iSurface, int) {
  if (!iFactory || !iCurve || !iSurface) return nullptr;
  return new ZOVIntersectionCrvSur(iFactory, iConfiguration, iCurve, iSurface);
}
