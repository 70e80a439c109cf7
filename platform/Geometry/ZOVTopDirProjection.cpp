// Projection of a wire onto a body along a direction.
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepProj_Projection.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopDirProjection.h"

namespace {
// Whether the point lies on the shape within the tolerance.
bool Touches(const gp_Pnt& iPoint, const TopoDS_Shape& iShape, double iTolerance) {
  // A distance computation that fails counts as not touching.
  BRepExtrema_DistShapeShape dist(BRepBuilderAPI_MakeVertex(iPoint).Vertex(), iShape);
  return dist.IsDone() && dist.Value() <= iTolerance;
}
}  // namespace

ZOVTopDirProjection::ZOVTopDirProjection(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire,
                                         ZOVBody* iTarget, const ZOVMathVector& iDirection)
    : ZOVTopOperator(iFactory, iTopData), _wire(iWire), _target(iTarget), _direction(iDirection) {}

ZOVTopDirProjection::~ZOVTopDirProjection() = default;

void ZOVTopDirProjection::RunOperator() {
  const TopoDS_Shape& wire = ZOVOccShape(_wire);
  const TopoDS_Shape& target = ZOVOccShape(_target);
  if (!TopExp_Explorer(wire, TopAbs_EDGE).More() || !TopExp_Explorer(target, TopAbs_FACE).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Checked before any use of the vector, since a direction cannot be made from a zero length.
  if (_direction.Norm() <= 1e-12) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullDirection));
  std::vector<TopoDS_Shape> wires;
  ZOVOccCollectWires(wire, wires);
  std::vector<TopoDS_Shape> projected;
  try {
    for (const TopoDS_Shape& w : wires) {
      // One wire can give several projected wires, for instance where it crosses separate faces. A
      // wire whose projection fails is skipped; the run fails with EmptyResult only when no wire
      // gives anything.
      BRepProj_Projection projection(w, target, ZOVOccDir(_direction));
      if (!projection.IsDone()) continue;
      for (projection.Init(); projection.More(); projection.Next()) projected.push_back(projection.Current());
    }
  } catch (const Standard_Failure&) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "projection"));
  }
  if (projected.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), projected.size() == 1 ? projected.front() : ZOVOccGather(projected));
  SetResult(result);
  ZOVRoxJournalList* journal = GetJournal();
  // The result is already set, so without a journal the search for each edge's origins is left
  // out.
  if (!journal) return;
  // Each edge comes from the wire's edges its points project from and the body's faces it lies on.
  const double tol = 1e-5;
  const gp_Dir d = ZOVOccDir(_direction);
  Bnd_Box box;
  BRepBndLib::Add(wire, box);
  BRepBndLib::Add(target, box);
  // Two points of the common box are at most its diagonal apart, so a segment reaching this far
  // both ways from a projected point passes every point of the wire that could project there. A
  // diagonal of 10 gives a reach of 11 and a segment 22 long.
  const double reach = std::sqrt(box.SquareExtent()) + 1.0;
  for (TopExp_Explorer ex(ZOVOccShape(result), TopAbs_EDGE); ex.More(); ex.Next()) {
    BRepAdaptor_Curve curve(TopoDS::Edge(ex.Current()));
    // Only the point at the middle parameter is tested. An end point would also touch the
    // neighbouring edges and faces and name them as origins.
    const gp_Pnt mid = curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
    ZOVListPtrZOVGeometry construction;
    for (TopExp_Explorer ew(wire, TopAbs_EDGE); ew.More(); ew.Next()) {
      // The projection is undone by distance: a wire edge is an origin when it comes within tol of
      // the line through mid along the direction. The segment runs both ways, so the sign of the
      // direction does not matter, and several wire edges on the same line are all listed.
      BRepExtrema_DistShapeShape dist(ew.Current(), BRepBuilderAPI_MakeEdge(mid.Translated(-reach * gp_Vec(d)),
                                                                           mid.Translated(reach * gp_Vec(d))).Edge());
      if (dist.IsDone() && dist.Value() <= tol)
        if (ZOVCell* c = ZOVOccFindCell(_wire, ew.Current())) construction.Append(c);
    }
    // A middle point on the border between two faces names both of them.
    for (TopExp_Explorer ef(target, TopAbs_FACE); ef.More(); ef.Next())
      if (Touches(mid, ef.Current(), tol))
        if (ZOVCell* c = ZOVOccFindCell(_target, ef.Current())) construction.Append(c);
    // The wire's cells come first in the construction list and the target's faces after them.
    journal->ReportCreation(construction, ZOVOccFindCell(result, ex.Current()), new ZOVRoxJournalInfo(ZOVRoxInfoSection));
  }
}

ZOVTopDirProjection* ZOVCreateTopDirProjection(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire,
                                               ZOVBody* iTarget, const ZOVMathVector& iDirection) {
  if (!iFactory || !iWire || !iTarget) return nullptr;
  return new ZOVTopDirProjection(iFactory, iTopData, iWire, iTarget, iDirection);
}
