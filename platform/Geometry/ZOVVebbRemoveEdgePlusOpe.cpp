// Edges taken out of a solid by merging the faces on either side.
#include "ZOVVebbRemoveEdgePlusOpe.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepTools_History.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>

#include "ZOVEdge.h"
#include "ZOVOccTopTools.h"

namespace {

// The unification's history seen as a shape builder's, for the journal.
class UnifiedShape : public BRepBuilderAPI_MakeShape {
 public:
  UnifiedShape(const TopoDS_Shape& iShape, const Handle(BRepTools_History)& iHistory) : _history(iHistory) {
    // The base class raises from Shape() until the builder is marked done, so the finished shape
    // is stored and Done() called here; there is no Build step to run.
    myShape = iShape;
    Done();
  }
  const TopTools_ListOfShape& Modified(const TopoDS_Shape& iShape) override { return _history->Modified(iShape); }
  const TopTools_ListOfShape& Generated(const TopoDS_Shape& iShape) override { return _history->Generated(iShape); }
  Standard_Boolean IsDeleted(const TopoDS_Shape& iShape) override { return _history->IsRemoved(iShape); }

 private:
  Handle(BRepTools_History) _history;
};

}  // namespace

ZOVVebbRemoveEdgePlusOpe::ZOVVebbRemoveEdgePlusOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVVebbRemoveEdgePlusOpe::~ZOVVebbRemoveEdgePlusOpe() = default;

void ZOVVebbRemoveEdgePlusOpe::AddEdgeToRemove(ZOVEdge* iEdge) {
  // A null edge is dropped silently. Whether the edge belongs to the body is only tested in the
  // run.
  if (iEdge) _edges.push_back(ZOVCell_var(static_cast<ZOVCell*>(iEdge)));
}

void ZOVVebbRemoveEdgePlusOpe::SetMergeEdges(int iMerge) {
  if (iMerge) RecordUnhonoured("MergeEdges: the other edges of the merged faces stay as they are");
}

void ZOVVebbRemoveEdgePlusOpe::GetEdgesNotRemoved(ZOVListPtrZOVEdge& oEdges) const {
  // Appends to the caller's list without emptying it. The pointers come from the cells held in
  // _left, which the next run clears.
  for (const ZOVCell_var& c : _left)
    if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c.get())) oEdges.Append(e);
}

void ZOVVebbRemoveEdgePlusOpe::RunOperator() {
  // Cleared before the first check can throw, so a failed run does not show the edges of an
  // earlier one.
  _left.clear();
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape& shape = ZOVOccShape(_body);
  if (!TopExp_Explorer(shape, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no solid"));
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  TopTools_MapOfShape toRemove;
  std::vector<ZOVCell_var> given;
  for (const ZOVCell_var& c : _edges) {
    const TopoDS_Shape& e = ZOVOccShape(c.get());
    // The map compares shapes without their orientation, so an edge is found whichever way it is
    // run. A cell that is no edge, or an edge of another body, is no error: it is listed as not
    // removed and the run goes on.
    if (c->GetDimension() != 1 || !edges.Contains(e)) {
      _left.push_back(c);
      continue;
    }
    given.push_back(c);
    toRemove.Add(e);

  }
  // Every other edge (and every vertex) stays: only the faces across the given edges may merge.
  TopTools_MapOfShape keep;
  // With 13 edges in the solid and one of them given, the other 12 go into the keep map.
  for (int i = 1; i <= edges.Extent(); ++i)
    if (!toRemove.Contains(edges(i))) keep.Add(edges(i));
  // The flags are, in order: unify edges off, unify faces on, join B-splines off. The shapes to
  // keep must be handed over before Build, which does the merging.
  ShapeUpgrade_UnifySameDomain unify(shape, Standard_False, Standard_True, Standard_False);
  unify.KeepShapes(keep);
  TopoDS_Shape r;
  try {
    unify.Build();
    r = unify.Shape();
  } catch (const Standard_Failure&) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "edge removal"));
  }
  if (r.IsNull() || !TopExp_Explorer(r, TopAbs_SOLID).More())
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "edge removal"));
  // Tested before the body is created, so an invalid solid never becomes the result.
  if (!BRepCheck_Analyzer(r).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "edge removal"));
  TopTools_IndexedMapOfShape left;
  TopExp::MapShapes(r, TopAbs_EDGE, left);
  // Survival is judged by identity, not by position: a given edge still found in the result was
  // not merged away, as with one between two perpendicular planes. That does not fail the run.
  for (const ZOVCell_var& c : given)
    if (left.Contains(ZOVOccShape(c.get()))) _left.push_back(c);
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), r);
  UnifiedShape history(r, unify.History());
  ZOVOccJournalFromMakeShape(GetJournal(), result, {_body.get()}, history, ZOVRoxInfoNone);
  SetResult(result);
}

ZOVVebbRemoveEdgePlusOpe* ZOVVebbCreateRemoveEdgePlusOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVVebbRemoveEdgePlusOpe(iFactory, iTopData, iBody);
}
