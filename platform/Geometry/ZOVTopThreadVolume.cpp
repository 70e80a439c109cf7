// The volume of a threaded zone, turned about its axis.
#include "ZOVTopThreadVolume.h"

#include <cmath>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Ax1.hxx>

#include "ZOVOccAccess.h"
#include "ZOVToleranceServices.h"

ZOVTopThreadVolume::ZOVTopThreadVolume(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathAxis& iAxis,
                                       const std::vector<std::pair<double, double>>& iCorners)
    : ZOVTopOperator(iFactory, iTopData), _axis(iAxis), _corners(iCorners) {}

void ZOVTopThreadVolume::RunOperator() {
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  std::vector<std::pair<double, double>> corners;
  for (const auto& c : _corners) {
    // Tested before the duplicate check, so a corner beyond the axis fails the run even when it
    // would be dropped. With a tolerance of 0.001, a radial value of -0.0005 passes as on the axis
    // and -0.002 throws.
    if (c.first < -tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireSelfCrossing));
    // Measured from the last corner kept, not the last one given: with that tolerance, axial steps
    // 0, 0.0006, 0.0012 keep the first and third.
    if (!corners.empty() && std::hypot(c.first - corners.back().first, c.second - corners.back().second) <= tol) continue;
    corners.push_back(c);
  }
  // Close() adds the edge back to the first corner, so a repeated end corner must go first. A
  // square given with five corners leaves four.
  if (corners.size() > 1 &&
      std::hypot(corners[0].first - corners.back().first, corners[0].second - corners.back().second) <= tol)
    corners.pop_back();
  if (corners.size() < 3) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyProfile));

  const gp_Pnt o = ZOVOccPnt(_axis.GetOrigin());
  const gp_Vec u = ZOVOccVec(_axis.GetFirstDirection()), v = ZOVOccVec(_axis.GetThirdDirection());
  BRepBuilderAPI_MakePolygon polygon;
  // Corner (2, 5) lands at o + 2u + 5v.
  for (const auto& c : corners) polygon.Add(o.Translated(c.first * u + c.second * v));
  polygon.Close();
  if (!polygon.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thread profile"));
  BRepBuilderAPI_MakeFace face(polygon.Wire(), Standard_True);
  if (!face.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thread profile face"));
  // The full turn brings the face back onto itself, so the solid has no end caps.
  BRepPrimAPI_MakeRevol revol(face.Face(), gp_Ax1(o, gp_Dir(v)), 2.0 * M_PI, Standard_True);
  if (!revol.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "thread revolution"));
  const TopoDS_Shape solid = revol.Shape();
  // A finished revolution may still hold no solid, so this is checked before a body is made.
  if (!TopExp_Explorer(solid, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  SetResult(ZOVOccCreateBody(GetFactory(), solid));
}

ZOVTopThreadVolume* ZOVCreateTopThreadVolume(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathAxis& iAxis,
                                             const std::vector<std::pair<double, double>>& iCorners) {
  // Only the factory is tested here; the corners are checked when the operator runs.
  return iFactory ? new ZOVTopThreadVolume(iFactory, iTopData, iAxis, iCorners) : nullptr;
}
