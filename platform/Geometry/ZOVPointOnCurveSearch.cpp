/*
 * Looks for a point where an edge's curve comes within the factory's distance tolerance of a given
 * point or plane. Both searches run a geometric operator inside a ZOVTry block, copy the
 * coordinates of the point they want, then remove the operator's points from the factory, since
 * the caller receives coordinates only. A modeller error is flushed and the search goes on as if
 * that operator had found nothing.
 */
#include "ZOVPointOnCurveSearch.h"

#include <cmath>
#include <memory>

#include "ZOVDistanceMin.h"
#include "ZOVError.h"
#include "ZOVIntersectionCrvSur.h"

int SearchProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, const ZOVMathPoint& iPoint,
                     const ZOVListPtrZOVEdge& iEdges, ZOVMathPoint* oOnCurve) {
  if (!iFactory) return 0;
  const double tolerance = iFactory->GetToleranceForDistances(2);
  for (ZOVEdge* edge : iEdges) {
    ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (!curve) continue;
    int found = 0;
    ZOVDistanceMinPtCrv distance(iFactory, iConfiguration, iPoint, curve, nullptr);
    ZOVTry {
      distance.Run();
      ZOVPoint* foot = distance.GetPoint();
      found = foot && distance.GetDistance() <= tolerance;
      if (found && oOnCurve) *oOnCurve = foot->GetMathPoint();
      if (foot) iFactory->Remove(foot);
    }
    ZOVCatch(ZOVError, error) { error->Flush(); }
    ZOVEndTry;
    // List order decides, not nearness: with a tolerance of 0.001, an edge 0.0009 away wins over a
    // later edge that passes through the point.
    if (found) return 1;
  }
  return 0;
}

int SearchIntersection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVPlane* iPlane,
                       ZOVEdge* iEdge, ZOVMathPoint* oOnCurve) {
  ZOVCurve* curve = iEdge ? iEdge->GetCurve() : nullptr;
  if (!iFactory || !iPlane || !curve) return 0;
  const double tolerance = iFactory->GetToleranceForDistances(2);
  const ZOVMathPlane plane = iPlane->GetMathPlane();
  // An end on the plane (which an edge lying in the plane has) needs no intersection.
  ZOVCrvParam start, end;
  iEdge->GetVerticesParams(start, end);
  for (const ZOVCrvParam& at : {start, end}) {
    ZOVMathPoint p = iEdge->EvalPoint(at);
    if (std::fabs(plane.GetSignedDistance(p)) <= tolerance) {
      if (oOnCurve) *oOnCurve = p;
      return 1;
    }
  }
  int found = 0;
  // Held outside the ZOVTry block, so the operator is freed on return whether Run succeeds or its
  // error is flushed.
  std::unique_ptr<ZOVIntersectionCrvSur> intersection(ZOVCreateIntersection(iFactory, iConfiguration, curve, iPlane));
  if (!intersection) return 0;
  ZOVTry {
    intersection->Run();
    found = intersection->GetNumberOfPoints() > 0;
    if (found && oOnCurve) *oOnCurve = intersection->GetPoint(1)->GetMathPoint();
    for (int i = 1; i <= intersection->GetNumberOfPoints(); ++i) iFactory->Remove(intersection->GetPoint(i));
  }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  return found;
}
