// Projection of a point on a surface.
#include <algorithm>

#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>

#include "ZOVOccAccess.h"
#include "ZOVVebbProjection.h"

// Projects a point on a surface, either along the surface normals or along a given direction, and
// keeps every solution found. RunOperator refills _results and sorts it by distance; the getters
// then read it by rank, counted from 1, so rank 1 is the nearest.
ZOVVebbProjectionPtSur::ZOVVebbProjectionPtSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                               const ZOVMathPoint& iPoint, ZOVSurface* iSurface,
                                               const ZOVMathDirection* iDirection)
    : ZOVGeoOperator(iFactory, iConfiguration), _from(iPoint), _surface(iSurface), _hasDirection(iDirection != nullptr) {
  if (iDirection) _direction = *iDirection;
}

ZOVVebbProjectionPtSur::~ZOVVebbProjectionPtSur() = default;

// Rank 3 reads index 2. A rank out of range gives 0.0, which is also the distance of a point lying
// on the surface, so check GetNumberOfResults first.
double ZOVVebbProjectionPtSur::GetDistance(int iRank) const {
  return iRank >= 1 && iRank <= GetNumberOfResults() ? _results[iRank - 1].distance : 0.0;
}

ZOVMathPoint ZOVVebbProjectionPtSur::GetPoint(int iRank) const {
  return iRank >= 1 && iRank <= GetNumberOfResults() ? _results[iRank - 1].point : ZOVMathPoint();
}

ZOVSurParam ZOVVebbProjectionPtSur::GetParam(int iRank) const {
  return iRank >= 1 && iRank <= GetNumberOfResults() ? _results[iRank - 1].param : ZOVSurParam();
}

void ZOVVebbProjectionPtSur::RunOperator() {
  _results.clear();
  Handle(Geom_Surface) s = _surface ? ZOVOccSurface(_surface) : Handle(Geom_Surface)();
  if (s.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVSurLimits limits;
  _surface->GetLimits(limits);
  double u0, u1, v0, v1;
  limits.GetExtremities(u0, u1, v0, v1);
  // Trimming keeps solutions outside the surface's limits out of the results; an empty range in u
  // or v leaves the surface untrimmed.
  if (u1 > u0 && v1 > v0) s = new Geom_RectangularTrimmedSurface(s, u0, u1, v0, v1);
  const gp_Pnt from = ZOVOccPnt(_from);
  if (!_hasDirection) {
    // Farthest feet are found as well as nearest ones: for a full sphere of radius 5 and a point 8
    // from its centre, the distances are 3 and 13.
    GeomAPI_ProjectPointOnSurf projection(from, s);
    for (int i = 1; i <= projection.NbPoints(); ++i) {
      double u, v;
      projection.Parameters(i, u, v);
      _results.push_back({projection.Distance(i), ZOVMathOf(projection.Point(i)), ZOVSurParam(u, v)});
    }
  } else {
    // The line is infinite both ways, so hits behind the point count too, and their distances are
    // positive like those ahead.
    Handle(Geom_Line) line = new Geom_Line(from, ZOVOccDir(_direction));
    GeomAPI_IntCS intersection(line, s);
    if (intersection.IsDone())
      for (int i = 1; i <= intersection.NbPoints(); ++i) {
        double u, v, w;
        intersection.Parameters(i, u, v, w);
        _results.push_back({from.Distance(intersection.Point(i)), ZOVMathOf(intersection.Point(i)), ZOVSurParam(u, v)});
      }
  }
  // Equal distances keep the order in which the modeller gave them.
  std::stable_sort(_results.begin(), _results.end(),
                   [](const Result& a, const Result& b) { return a.distance < b.distance; });
}

// The point's coordinates are read here, so later changes to iPoint do not reach the operator. The
// last argument is ignored.
ZOVVebbProjectionPtSur* ZOVVebbCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                               ZOVPoint* iPoint, ZOVSurface* iSurface,
                                               const ZOVMathDirection* iDirection, int) {
  if (!iFactory || !iPoint || !iSurface) return nullptr;
  return new ZOVVebbProjectionPtSur(iFactory, iConfiguration, iPoint->GetMathPoint(), iSurface, iDirection);
}
