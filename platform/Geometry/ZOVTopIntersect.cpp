// Intersection of two bodies.
#include <memory>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <TopExp_Explorer.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVTopIntersect.h"

namespace {
// Goes from solids down to vertices, so the highest kind of shape present decides: a solid with
// loose edges beside it counts as 3. A null or empty shape gives -1, which RunOperator refuses.
int Dimension(const TopoDS_Shape& s) {
  if (TopExp_Explorer(s, TopAbs_SOLID).More()) return 3;
  if (TopExp_Explorer(s, TopAbs_FACE).More()) return 2;
  if (TopExp_Explorer(s, TopAbs_EDGE).More()) return 1;
  return TopExp_Explorer(s, TopAbs_VERTEX).More() ? 0 : -1;
}
}  // namespace

ZOVTopIntersect::ZOVTopIntersect(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody1, ZOVBody* iBody2)
    : ZOVTopOperator(iFactory, iTopData), _bodies{iBody1, iBody2} {}

ZOVTopIntersect::~ZOVTopIntersect() = default;

void ZOVTopIntersect::RunOperator() {
  const TopoDS_Shape& a = ZOVOccShape(_bodies[0]);
  const TopoDS_Shape& b = ZOVOccShape(_bodies[1]);
  int da = Dimension(a), db = Dimension(b);
  if (da < 0 || db < 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  std::unique_ptr<BRepAlgoAPI_BooleanOperation> op;
  // One solid is enough to ask for the common part: dimensions 3 and 1 give the wire inside the
  // volume. Below that, 2 and 2 or 2 and 1 go to the section, which yields edges or vertices.
  if (std::max(da, db) == 3) {
    op.reset(new BRepAlgoAPI_Common);
  } else {
    op.reset(new BRepAlgoAPI_Section);
  }
  TopTools_ListOfShape args, tools;
  args.Append(a);
  tools.Append(b);
  op->SetArguments(args);
  op->SetTools(tools);
  // Keeps the operation from modifying the two input shapes, which still belong to their bodies.
  op->SetNonDestructive(Standard_True);
  op->Build();
  if (op->HasErrors() || !op->IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "intersection"));
  TopoDS_Shape r = op->Shape();
  if (std::max(da, db) < 3) {
    // Section edges chained into wires (isolated vertices stay as they are).
    std::vector<TopoDS_Shape> wires;
    ZOVOccCollectWires(r, wires);
    // Without wires the section shape is kept, so two bodies that meet only at points still give
    // their vertices.
    if (!wires.empty()) r = ZOVOccGather(wires);
  }
  // The operation can succeed and still return an empty compound, so success alone does not prove
  // that something is common.
  if (!TopExp_Explorer(r, TopAbs_VERTEX).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), r);
  SetResult(result);
  // The journal is drawn from the history held by the operation, which must therefore still be
  // alive here.
  ZOVOccJournalFromMakeShape(GetJournal(), result, {_bodies[0].get(), _bodies[1].get()}, *op, ZOVRoxInfoSection);
}

ZOVTopIntersect* ZOVCreateTopIntersect(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody1, ZOVBody* iBody2) {
  if (!iFactory || !iBody1 || !iBody2) return nullptr;
  return new ZOVTopIntersect(iFactory, iTopData, iBody1, iBody2);
}
