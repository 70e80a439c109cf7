// Projection of a wire onto a body along a direction.
#include <cmath>
#include <utility>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepProj_Projection.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopProject.h"

namespace {
// Whether the shapes meet within the tolerance.
bool Touches(const TopoDS_Shape& iShape1, const TopoDS_Shape& iShape2, double iTolerance) {
  BRepExtrema_DistShapeShape dist(iShape1, iShape2);
  // A distance computation that fails counts as not touching, so the pair adds no origin to the
  // journal.
  return dist.IsDone() && dist.Value() <= iTolerance;
}
}  // namespace

ZOVTopProject::ZOVTopProject(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire,
                                         ZOVBody* iTarget, const ZOVMathVector& iDirection)
    : ZOVTopOperator(iFactory, iTopData), _wire(iWire), _target(iTarget), _direction(iDirection) {}

ZOVTopProject::~ZOVTopProject() = default;

void ZOVTopProject::RunOperator() {
  const TopoDS_Shape& wire = ZOVOccShape(_wire);
  const TopoDS_Shape& target = ZOVOccShape(_target);
  // One edge in the wire body and one face in the target are enough to go on; a target made of
  // wires alone is rejected here.
  if (!TopExp_Explorer(wire, TopAbs_EDGE).More() || !TopExp_Explorer(target, TopAbs_FACE).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // This has to come before ZOVOccDir, since a null vector has no direction to normalise.
  if (_direction.Norm() <= 1e-12) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullDirection));
  std::vector<TopoDS_Shape> wires;
  ZOVOccCollectWires(wire, wires);
  std::vector<TopoDS_Shape> projected;
  for (const TopoDS_Shape& w : wires) {
    BRepProj_Projection projection(w, target, ZOVOccDir(_direction));
    // A wire that misses the target is skipped; the run fails only when no wire at all gives a
    // projection.
    if (!projection.IsDone()) continue;
    for (projection.Init(); projection.More(); projection.Next()) projected.push_back(projection.Current());
  }
  if (projected.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  const TopoDS_Shape shape = projected.size() == 1 ? projected.front() : ZOVOccGather(projected);
  // Each edge comes from the wire's edges its points project from and the body's faces it lies on.
  ZOVRoxJournalList* journal = GetJournal();
  // Origins are held by shape until the result body exists, because the journal needs that body's
  // cells.
  std::vector<std::pair<TopoDS_Shape, ZOVListPtrZOVGeometry>> origins;
  if (journal) {
    const double tol = 1e-5;
    const gp_Vec d(ZOVOccDir(_direction));
    Bnd_Box box;
    BRepBndLib::Add(wire, box);
    BRepBndLib::Add(target, box);
    // No two points of the box are further apart than its diagonal, so a ray this long passes the
    // wire from any midpoint. A 3 by 4 by 12 box gives 13 + 1 = 14, hence a ray 28 long.
    const double reach = std::sqrt(box.SquareExtent()) + 1.0;
    for (TopExp_Explorer ex(shape, TopAbs_EDGE); ex.More(); ex.Next()) {
      BRepAdaptor_Curve curve(TopoDS::Edge(ex.Current()));
      // An interior point is tested because an end point could also touch the neighbouring edges'
      // origins.
      const gp_Pnt mid = curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
      // The ray runs both ways, as the wire may lie on either side of the target.
      const TopoDS_Edge ray = BRepBuilderAPI_MakeEdge(mid.Translated(-reach * d), mid.Translated(reach * d)).Edge();
      ZOVListPtrZOVGeometry construction;
      for (TopExp_Explorer ew(wire, TopAbs_EDGE); ew.More(); ew.Next())
        if (Touches(ray, ew.Current(), tol))
          if (ZOVCell* c = ZOVOccFindCell(_wire, ew.Current())) construction.Append(c);
      // An edge running along the border of two faces gets both as origins.
      for (TopExp_Explorer ef(target, TopAbs_FACE); ef.More(); ef.Next())
        if (Touches(BRepBuilderAPI_MakeVertex(mid).Vertex(), ef.Current(), tol))
          if (ZOVCell* c = ZOVOccFindCell(_target, ef.Current())) construction.Append(c);
      origins.emplace_back(ex.Current(), construction);
    }
  }
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), shape);
  SetResult(result);
  // Without a journal the list is empty, so the null pointer is never used.
  for (const auto& origin : origins)
    journal->ReportCreation(origin.second, ZOVOccFindCell(result, origin.first), new ZOVRoxJournalInfo(ZOVRoxInfoSection));
}

ZOVTopProject* ZOVCreateTopProject(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire,
                                               ZOVBody* iTarget, const ZOVMathVector& iDirection) {
  // A null direction is not caught here; it throws when the operator runs.
  if (!iFactory || !iWire || !iTarget) return nullptr;
  return new ZOVTopProject(iFactory, iTopData, iWire, iTarget, iDirection);
}
