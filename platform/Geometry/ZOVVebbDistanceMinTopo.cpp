// Minimum distance between two bodies.
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "ZOVOccAccess.h"
#include "ZOVVebbDistanceMinTopo.h"

ZOVVebbDistanceMinTopo::ZOVVebbDistanceMinTopo(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                               ZOVBody* iFirst, ZOVBody* iSecond, int iMode)
    : ZOVGeoOperator(iFactory, iConfiguration), _mode(iMode) {
  _bodies[0] = iFirst;
  _bodies[1] = iSecond;
}

ZOVVebbDistanceMinTopo::~ZOVVebbDistanceMinTopo() = default;

// Body numbers start at 1, so 2 reads _cells[1]; any other number gives null instead of reading
// outside the array.
ZOVCell* ZOVVebbDistanceMinTopo::GetNearestCell(int iBody) const {
  return iBody == 1 || iBody == 2 ? _cells[iBody - 1] : nullptr;
}

ZOVMathPoint ZOVVebbDistanceMinTopo::GetNearestPoint(int iBody) const {
  return iBody == 1 || iBody == 2 ? _points[iBody - 1] : ZOVMathPoint();
}

void ZOVVebbDistanceMinTopo::RunOperator() {
  // Cleared before anything can throw, so a failed run or a run in mode 0 leaves no cell of an
  // earlier run behind.
  _cells[0] = _cells[1] = nullptr;
  // The null test comes first, so no shape is asked of a missing body; a shape without a vertex
  // counts as empty.
  for (const ZOVBody_var& b : _bodies)
    if (!b || !TopExp_Explorer(ZOVOccShape(b.get()), TopAbs_VERTEX).More())
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  BRepExtrema_DistShapeShape distance(ZOVOccShape(_bodies[0].get()), ZOVOccShape(_bodies[1].get()));
  if (!distance.IsDone() || distance.NbSolution() < 1)
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "minimum distance"));
  _distance = distance.Value();
  // The first solution whose support on the first body has the lowest dimension.
  int best = 1;
  // Support types rank vertex, then edge, then face, and the strict comparison keeps the earliest
  // of equals: face, edge, vertex, vertex ends with best = 3. The support on the second body plays
  // no part.
  for (int i = 1; i <= distance.NbSolution(); ++i)
    if (distance.SupportTypeShape1(i) < distance.SupportTypeShape1(best)) best = i;
  _points[0] = ZOVMathOf(distance.PointOnShape1(best));
  _points[1] = ZOVMathOf(distance.PointOnShape2(best));
  if (_mode != 1) return;
  for (int k = 0; k < 2; ++k) {
    // Both supports are read from the solution that gave the points, so each cell belongs to the
    // point stored for its body.
    TopoDS_Shape support = k == 0 ? distance.SupportOnShape1(best) : distance.SupportOnShape2(best);
    _cells[k] = support.IsNull() ? nullptr : ZOVOccFindCell(_bodies[k].get(), support);
  }
}

ZOVVebbDistanceMinTopo* ZOVVebbCreateDistanceMinTopo(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                      ZOVBody* iFirst, ZOVBody* iSecond, int iMode) {
  if (!iFactory || !iFirst || !iSecond) return nullptr;
  return new ZOVVebbDistanceMinTopo(iFactory, iConfiguration, iFirst, iSecond, iMode);
}
