// Extremum of a body along a direction: the distance from the body to a plane beyond it.
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>

#include "ZOVDirBodyExtremum.h"
#include "ZOVOccAccess.h"
#include "ZOVTopData.h"

ZOVDirBodyExtremumCoord::ZOVDirBodyExtremumCoord(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                 ZOVBody* iBody, const ZOVMathVector& iDirection,
                                                 const ZOVMathPoint& iOrigin, ZOVMinMax iMinMax)
    : ZOVGeoOperator(iFactory, iConfiguration), _body(iBody), _direction(iDirection), _origin(iOrigin), _minMax(iMinMax) {}

ZOVDirBodyExtremumCoord::~ZOVDirBodyExtremumCoord() = default;

void ZOVDirBodyExtremumCoord::RunOperator() {
  if (!_body || !TopExp_Explorer(ZOVOccShape(_body), TopAbs_VERTEX).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVMathVector d = _direction;
  if (d.Normalize() != 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullDirection));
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
  gp_Pnt planeOrigin = centre.Translated(-ZOVOccVec(d) * size);
  gp_Pln pln(planeOrigin, ZOVOccDir(d));
  TopoDS_Shape plane = BRepBuilderAPI_MakeFace(pln, -2 * size, 2 * size, -2 * size, 2 * size).Shape();
  BRepExtrema_DistShapeShape dist(s, plane);
  if (!dist.IsDone() || dist.NbSolution() < 1) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "extremum"));
  gp_Pnt p = dist.PointOnShape1(1);
  _point = ZOVMathOf(p);
  double v = (_point - _origin) * d;
  _value = _minMax == ZOVMax ? -v : v;
  SetResult(ZOVOccCreateBody(GetFactory(), BRepBuilderAPI_MakeVertex(p).Shape()));
}

ZOVDirBodyExtremumCoord* ZOVCreateDirBodyExtremumCoord(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                       const ZOVMathVector& iDirection, const ZOVMathPoint& iOrigin,
                                                       ZOVMinMax iMinMax) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVDirBodyExtremumCoord(iFactory, iTopData ? iTopData->GetSoftwareConfiguration() : nullptr, iBody,
                                     iDirection, iOrigin, iMinMax);
}
