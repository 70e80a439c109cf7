// Simplification of a body: faces of one surface merged.
#include <BRepTools_History.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>

#include "ZOVOccAccess.h"
#include "ZOVTopSimplify.h"

// Merges neighbouring faces and edges with ShapeUpgrade_UnifySameDomain and journals which input
// cell went into which result cell. The merge takes the whole body; the face list kept by the
// constructor only decides whether an unhonoured option is recorded.
ZOVTopSimplify::ZOVTopSimplify(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVCell& iFaces)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {
  for (ZOVCell* c : iFaces)
    if (c && c->GetDimension() == 2) _faces.Append(c);
}

ZOVTopSimplify::~ZOVTopSimplify() = default;

void ZOVTopSimplify::RunOperator() {
  const TopoDS_Shape& s = ZOVOccShape(_body);
  if (!TopExp_Explorer(s, TopAbs_EDGE).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // For a body of six faces, a list of two is recorded; an empty list asks for no restriction and
  // is not.
  if (_faces.Size() && _faces.Size() < _body->GetNbCells(2)) RecordUnhonoured("Face list: every face of the body may be merged");
  ShapeUpgrade_UnifySameDomain u(s, Standard_True, Standard_True, Standard_False);
  u.Build();
  TopoDS_Shape r = u.Shape();
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), r);
  SetResult(result);
  Handle(BRepTools_History) history = u.History();
  ZOVOccHistory h;
  TopTools_IndexedMapOfShape in;
  // The map holds an edge shared by two faces once, so its origin is added once. Two faces merged
  // into one add two origins to the same result face.
  TopExp::MapShapes(s, in);
  for (int i = 1; i <= in.Extent() && !history.IsNull(); ++i)
    for (TopTools_ListIteratorOfListOfShape it(history->Modified(in(i))); it.More(); it.Next()) h.Add(it.Value(), in(i), 0, false);
  ZOVListPtrZOVBody inputs;
  inputs.Append(_body);
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVTopSimplify* ZOVCreateTopSimplify(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVCell& iFaces) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVTopSimplify(iFactory, iTopData, iBody, iFaces);
}
