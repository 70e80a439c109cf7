// Extremum of a body along a direction: the distance from the body to a plane beyond it.
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Bnd_Box.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <algorithm>
#include <cmath>

#include "ZOVDirBodyExtremum.h"
#include "ZOVOccAccess.h"
#include "ZOVTopData.h"

ZOVDirBodyExtremumCoord::ZOVDirBodyExtremumCoord(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                 ZOVBody* iBody, const ZOVMathVector& iDirection,
                                                 const ZOVMathPoint& iOrigin, ZOVMinMax iMinMax)
    : ZOVGeoOperator(iFactory, iConfiguration), _body(iBody), _direction(iDirection), _origin(iOrigin), _minMax(iMinMax) {}

ZOVDirBodyExtremumCoord::~ZOVDirBodyExtremumCoord() = default;

void ZOVDirBodyExtremumCoord::RunOperator() {
  // The null test comes first, so the explorer only sees a real body; a shape without any vertex
  // counts as empty.
  if (!_body || !TopExp_Explorer(ZOVOccShape(_body), TopAbs_VERTEX).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Works on a copy, so the direction given stays unchanged for another run.
  ZOVMathVector d = _direction;
  if (d.Normalize() != 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullDirection));
  // The greatest value along a direction is minus the least along its opposite, so the rest only
  // looks for a minimum.
  if (_minMax == ZOVMax) d = -d;
  const TopoDS_Shape& s = ZOVOccShape(_body);
  Bnd_Box box;
  BRepBndLib::Add(s, box);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  double diag = gp_Pnt(x0, y0, z0).Distance(gp_Pnt(x1, y1, z1));
  gp_Pnt centre((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
  // A plane normal to d, beyond the body on the side of -d: the nearest point of the body to it has
  // the least value of (P - origin) . d.
  double size = diag + 1.0;
  // No point of the box is further than diag / 2 from its centre, so the plane clears the body by
  // at least diag / 2 + 1. For a box with a diagonal of 10, size is 11 and the gap at least 6. The
  // added 1 keeps the plane off a body that is a single point.
  gp_Pnt planeOrigin = centre.Translated(-ZOVOccVec(d) * size);
  gp_Pln pln(planeOrigin, ZOVOccDir(d));
  // The face reaches 2 * size each way, well past the body's projection on it, so the shortest
  // distance is measured along d and not to the face's border.
  TopoDS_Shape plane = BRepBuilderAPI_MakeFace(pln, -2 * size, 2 * size, -2 * size, 2 * size).Shape();
  BRepExtrema_DistShapeShape dist(s, plane);
  if (!dist.IsDone() || dist.NbSolution() < 1) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "extremum"));
  // Several points may tie, as on a flat side; the first solution is taken.
  gp_Pnt p = dist.PointOnShape1(1);
  _point = ZOVMathOf(p);
  double v = (_point - _origin) * d;
  // Undoes the flip. With direction x, origin 0 and a body from x = 0 to 10, ZOVMax gives d = -x,
  // v = -10 and a value of 10.
  _value = _minMax == ZOVMax ? -v : v;
  // Edges lying wholly at the extremum, sampled along their curves.
  const double tol = std::max(1e-7, 1e-9 * diag);
  BRep_Builder builder;
  TopoDS_Compound edges;
  builder.MakeCompound(edges);
  int found = 0;
  for (TopExp_Explorer e(s, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    // A degenerated edge is collapsed to a point and has no curve in space to sample.
    if (BRep_Tool::Degenerated(edge)) continue;
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    if (curve.IsNull()) continue;
    bool level = true;
    // Nine samples, both ends included, stopping at the first one off the level.
    for (int k = 0; k <= 8 && level; ++k) {
      const gp_Pnt q = curve->Value(first + (last - first) * k / 8.0);
      // Compares with v, not _value, because d may be flipped and _value has its sign turned back.
      level = std::fabs((ZOVMathOf(q) - _origin) * d - v) <= tol;
    }
    if (level) builder.Add(edges, edge), ++found;
  }
  SetResult(ZOVOccCreateBody(GetFactory(), found ? TopoDS_Shape(edges) : BRepBuilderAPI_MakeVertex(p).Shape()));
}

ZOVDirBodyExtremumCoord* ZOVCreateDirBodyExtremumCoord(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                       const ZOVMathVector& iDirection, const ZOVMathPoint& iOrigin,
                                                       ZOVMinMax iMinMax) {
  if (!iFactory || !iBody) return nullptr;
  // Without top data the operator runs with a null configuration.
  return new ZOVDirBodyExtremumCoord(iFactory, iTopData ? iTopData->GetSoftwareConfiguration() : nullptr, iBody,
                                     iDirection, iOrigin, iMinMax);
}
