// Constant-radius edge fillet.
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVTopEdgeFillet.h"

ZOVTopEdgeFillet::ZOVTopEdgeFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVTopEdgeFillet::~ZOVTopEdgeFillet() = default;

void ZOVTopEdgeFillet::AddRibbon(const ZOVListPtrZOVCell& iEdges, double iRadius) {
  Ribbon r;
  for (ZOVCell* c : iEdges)
    if (c) r.edges.Append(c);
  r.radius = iRadius;
  _ribbons.push_back(r);
}

void ZOVTopEdgeFillet::SetPropagationMode(int iMode) {
  if (iMode != 1) RecordUnhonoured("PropagationMode=0 (minimal): the tangent chain is filleted");
}

void ZOVTopEdgeFillet::RunOperator() {
  if (!_body || _ribbons.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape& s = ZOVOccShape(_body);
  if (!TopExp_Explorer(s, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotASolid));
  BRepFilletAPI_MakeFillet fillet(s);
  for (const Ribbon& r : _ribbons) {
    if (!(r.radius > 0.0) || r.edges.Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
    for (const ZOVCell_var& c : r.edges) {
      if (c->GetDimension() != 1 || !_body->ContainsCell(c)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
      fillet.Add(r.radius, TopoDS::Edge(ZOVOccShape(c)));
    }
  }
  fillet.Build();
  if (!fillet.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "fillet not done"));
  TopoDS_Shape r = fillet.Shape();
  if (r.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  if (!BRepCheck_Analyzer(r).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "fillet"));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), r);
  SetResult(result);
  ZOVOccJournalFromMakeShape(GetJournal(), result, {_body.get()}, fillet, ZOVRoxInfoNone);
}

ZOVTopEdgeFillet* ZOVCreateTopEdgeFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVTopEdgeFillet(iFactory, iTopData, iBody);
}

ZOVTopEdgeFillet* ZOVCreateTopEdgeFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                         const ZOVListPtrZOVCell& iEdges, double iRadius) {
  ZOVTopEdgeFillet* op = ZOVCreateTopEdgeFillet(iFactory, iTopData, iBody);
  if (op) op->AddRibbon(iEdges, iRadius);
  return op;
}
