// Minimum distance from a point to a surface or a face.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopoDS.hxx>

#include "ZOVDistanceMinPtSur.h"
#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

// Measures the distance from a point to a bounded face with the modeller, then finds the surface
// parameter of the nearest point. The constructor settles the limits; RunOperator takes the given
// face or builds one from the surface and those limits, and fills the results that the getters
// return. As long as _point is null, GetPointOnSurface leaves its outputs alone and returns 0.
ZOVDistanceMinPtSur::ZOVDistanceMinPtSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                         const ZOVMathPoint& iPoint, ZOVSurface* iSurface, const ZOVSurLimits* iLimits,
                                         ZOVCell* iFace)
    : ZOVGeoOperator(iFactory, iConfiguration), _from(iPoint), _surface(iSurface), _face(iFace) {
  if (iLimits)
    _limits = *iLimits;
  else if (iSurface)
    iSurface->GetLimits(_limits);
}

ZOVDistanceMinPtSur::~ZOVDistanceMinPtSur() = default;

int ZOVDistanceMinPtSur::GetPointOnSurface(ZOVSurParam& oParam, ZOVSurface*& oSurface) const {
  if (!_point) return 0;
  oParam = _param;
  oSurface = _surface;
  return 1;
}

void ZOVDistanceMinPtSur::RunOperator() {
  _point = nullptr;
  // The surface is required even with a face, because the parameter may have to be computed on it.
  Handle(Geom_Surface) s = _surface ? ZOVOccSurface(_surface) : Handle(Geom_Surface)();
  if (s.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  TopoDS_Face face;
  // A given face makes the limits irrelevant. A cell whose shape is not a face is passed over, and
  // the limits bound the search instead.
  if (_face && ZOVOccShape(_face).ShapeType() == TopAbs_FACE) {
    face = TopoDS::Face(ZOVOccShape(_face));
  } else {
    face = ZOVOccFaceOfSurface(_surface, &_limits, ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2));
    if (face.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  }
  BRepExtrema_DistShapeShape d(BRepBuilderAPI_MakeVertex(ZOVOccPnt(_from)).Vertex(), face);
  if (!d.IsDone() || d.NbSolution() < 1) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "distance to a surface"));
  _distance = d.Value();
  // Solutions count from 1. When several points are equally near, the first one is taken.
  gp_Pnt foot = d.PointOnShape2(1);
  double u = 0.0, v = 0.0;
  // The modeller gives face parameters only for a solution inside the face. For one on a bounding
  // edge or vertex, the surface itself is asked for the parameter of the point.
  if (d.SupportTypeShape2(1) == BRepExtrema_IsInFace) {
    d.ParOnFaceS2(1, u, v);
  } else {
    ZOVSurParam p = _surface->GetParam(ZOVMathOf(foot));
    p.GetParams(u, v);
  }
  _param.SetParams(u, v);
  _point = GetFactory()->CreateCartesianPoint(ZOVMathOf(foot));
}

ZOVDistanceMinPtSur* ZOVCreateDistanceMin(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVPoint* iPoint,
                                          ZOVSurface* iSurface, const ZOVSurLimits* iLimits, ZOVCell* iFace, int) {
  if (!iFactory || !iPoint || !iSurface) return nullptr;
  return new ZOVDistanceMinPtSur(iFactory, iConfiguration, iPoint->GetMathPoint(), iSurface, iLimits, iFace);
}
