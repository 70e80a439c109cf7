// Minimum distance from a point to a curve.
#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>

#include "ZOVDistanceMin.h"
#include "ZOVOccAccess.h"

// Picks the nearest point of a curve by comparing the two ends of the limits with the extrema
// between them. The constructor settles the limits, RunOperator works out distance, parameter and
// point, and the getters hand them out afterwards. A non-null _point is the sign that a result
// exists.
ZOVDistanceMinPtCrv::ZOVDistanceMinPtCrv(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                         const ZOVMathPoint& iPoint, ZOVCurve* iCurve, const ZOVCrvLimits* iLimits)
    : ZOVGeoOperator(iFactory, iConfiguration), _from(iPoint), _curve(iCurve) {
  // Limits from the caller win over the curve's own. A null curve is tolerated here and reported
  // by RunOperator.
  if (iLimits)
    _limits = *iLimits;
  else if (iCurve)
    iCurve->GetLimits(_limits);
}

ZOVDistanceMinPtCrv::~ZOVDistanceMinPtCrv() = default;

int ZOVDistanceMinPtCrv::GetPointOnCurve(ZOVCrvParam& oParam, ZOVCurve*& oCurve) const {
  if (!_point) return 0;
  oParam = _param;
  oCurve = _curve;
  return 1;
}

void ZOVDistanceMinPtCrv::RunOperator() {
  // Cleared before anything can throw, so GetPointOnCurve returns 0 after a failed run instead of
  // an earlier point.
  _point = nullptr;
  if (!_curve) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  Handle(Geom_Curve) c = ZOVOccCurve(_curve);
  if (c.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Limits may run backwards: start 5 and end 2 give a = 2 and b = 5.
  double a = std::min(_limits.GetStart(), _limits.GetEnd()), b = std::max(_limits.GetStart(), _limits.GetEnd());
  GeomAdaptor_Curve ac(c, a, b);
  gp_Pnt p = ZOVOccPnt(_from);
  // The nearest of the interior extrema and the two ends.
  double best = p.Distance(ac.Value(a)), bestT = a;
  double dEnd = p.Distance(ac.Value(b));
  if (dEnd < best) {
    best = dEnd;
    bestT = b;
  }
  // Extrema lie where the way to the point is perpendicular to the curve, and may be maxima, hence
  // the comparison with best. For a segment from 0 to 10 and a point on its line at 13 there is
  // none inside, so the end wins with distance 3.
  Extrema_ExtPC ext(p, ac, a, b);
  if (ext.IsDone())
    for (int i = 1; i <= ext.NbExt(); ++i) {
      double d = std::sqrt(ext.SquareDistance(i));
      if (d < best) {
        best = d;
        bestT = ext.Point(i).Parameter();
      }
    }
  _distance = best;
  _param.SetParam(bestT);
  _point = GetFactory()->CreateCartesianPoint(ZOVMathOf(ac.Value(bestT)));
}

ZOVDistanceMinPtCrv* ZOVCreateDistanceMin(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                          ZOVPoint* iPoint, ZOVCurve* iCurve, const ZOVCrvLimits* iLimits, int) {
  if (!iFactory || !iPoint || !iCurve) return nullptr;
  return new ZOVDistanceMinPtCrv(iFactory, iConfiguration, iPoint->GetMathPoint(), iCurve, iLimits);
}
