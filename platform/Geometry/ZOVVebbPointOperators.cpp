// Vertex bodies, point-body distances, a body relimited by a solid and the normal of a body at a point.
#include "ZOVVebbPointOperators.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopExp_Explorer.hxx>

#include "ZOVDistanceMinTopo.h"
#include "ZOVOccAccess.h"
#include "ZOVTopBooleanOperator.h"

// Runs small point and body queries as operators: making a vertex body, measuring a point against
// a body, and relimiting a body by a solid, with a free function for the normal near a point. The
// creation functions return null on missing input, while the operators keep their arguments and do
// the work in RunOperator, so results exist after a run. The modeller does the geometry; the code
// here converts types and turns failures into errors.
ZOVVebbVertexOperator::ZOVVebbVertexOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVPoint* iPoint)
    : ZOVTopOperator(iFactory, iTopData), _point(iPoint) {}

ZOVVebbVertexOperator::~ZOVVebbVertexOperator() = default;

void ZOVVebbVertexOperator::RunOperator() {
  // Still needed beside the check in ZOVVebbCreateVertexOperator, because the public constructor
  // accepts a null point.
  if (!_point) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // The coordinates are read at the run, not at construction, since the operator holds the point
  // object itself.
  const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(ZOVOccPnt(_point->GetMathPoint())).Vertex();
  SetResult(ZOVOccCreateBody(GetFactory(), vertex));
}

ZOVVebbDistancePointBody::ZOVVebbDistancePointBody(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                   const ZOVMathPoint& iPoint, ZOVBody* iBody)
    : ZOVGeoOperator(iFactory, iConfiguration), _point(iPoint), _body(iBody) {}

ZOVVebbDistancePointBody::~ZOVVebbDistancePointBody() = default;

void ZOVVebbDistancePointBody::RunOperator() {
  // A body counts as empty when it has no vertex, whatever else it holds.
  if (!_body || !TopExp_Explorer(ZOVOccShape(_body.get()), TopAbs_VERTEX).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(ZOVOccPnt(_point)).Vertex();
  BRepExtrema_DistShapeShape distance(vertex, ZOVOccShape(_body.get()));
  if (!distance.IsDone() || distance.NbSolution() < 1)
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "point-body distance"));
  _distance = distance.Value();
  // The body was passed as the second shape, hence PointOnShape2, and solutions count from 1.
  // Several points can share the minimum: midway between two parallel faces 10 apart, both lie at
  // 5, and the first one found is kept.
  _nearest = ZOVMathOf(distance.PointOnShape2(1));
}

ZOVVebbTopBooleanOperator::ZOVVebbTopBooleanOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSolid,
                                                     ZOVBody* iBody, int iInside)
    : ZOVTopOperator(iFactory, iTopData), _solid(iSolid), _body(iBody), _inside(iInside) {}

ZOVVebbTopBooleanOperator::~ZOVVebbTopBooleanOperator() = default;

void ZOVVebbTopBooleanOperator::RunOperator() {
  // Any nonzero _inside is passed on as 1, so 2 also keeps the inside part.
  SetResult(ZOVTopBooleanOperator::RelimitBody(GetFactory(), GetTopData(), _solid.get(), _body.get(), _inside ? 1 : 0));
}

ZOVVebbVertexOperator* ZOVVebbCreateVertexOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVPoint* iPoint) {
  if (!iFactory || !iPoint) return nullptr;
  return new ZOVVebbVertexOperator(iFactory, iTopData, iPoint);
}

ZOVVebbDistancePointBody* ZOVVebbCreateDistancePointBody(ZOVGeoFactory* iFactory,
                                                         ZOVSoftwareConfiguration* iConfiguration,
                                                         const ZOVMathPoint& iPoint, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVVebbDistancePointBody(iFactory, iConfiguration, iPoint, iBody);
}

ZOVVebbTopBooleanOperator* ZOVVebbCreateTopBooleanOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                           ZOVBody* iSolid, ZOVBody* iBody, int iInside) {
  if (!iFactory || !iSolid || !iBody) return nullptr;
  return new ZOVVebbTopBooleanOperator(iFactory, iTopData, iSolid, iBody, iInside);
}

ZOVMathVector ZOVLudGetNormale(ZOVGeoFactory* iFactory, ZOVBody* iBody, const ZOVMathPoint& iPoint, int iMode) {
  if (!iFactory || !iBody) return ZOVMathVector(0, 0, 0);
  ZOVMathPoint nearest;
  ZOVMathDirection normal;
  // A failed search gives the same null vector as missing input, so callers must test for it
  // before using the result as a direction.
  if (!ZOVDistanceMinTopo(iBody, iPoint, nearest, normal)) return ZOVMathVector(0, 0, 0);
  const ZOVMathVector n(normal.GetX(), normal.GetY(), normal.GetZ());
  // Modes other than 1 return the normal unchanged; with mode 1, (0,0,1) becomes (0,0,-1).
  return iMode == 1 ? n * -1.0 : n;
}
