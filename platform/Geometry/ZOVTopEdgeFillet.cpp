// Constant-radius edge fillet.
#include <TopExp_Explorer.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVTopEdgeFillet.h"

// Rounds edges of a solid, each set of edges with its own radius. AddRibbon stores the sets
// without judging them; RunOperator checks the body and every set, flattens them into edge and
// radius pairs and has them all filleted in one call, so the ribbons must be added before the run.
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
  // The explorer searches at every depth, so a compound that holds a solid passes too.
  if (!TopExp_Explorer(s, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotASolid));
  std::vector<std::pair<TopoDS_Shape, double>> edges;
  for (const Ribbon& r : _ribbons) {
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!(r.radius > 0.0) || r.edges.Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
    for (const ZOVCell_var& c : r.edges) {
      if (c->GetDimension() != 1 || !_body->ContainsCell(c)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
      // Ribbons of 2 and 3 edges give 5 pairs here, each edge carrying the radius of its ribbon.
      edges.emplace_back(ZOVOccShape(c), r.radius);
    }
  }
  ZOVBody* result = nullptr;
  std::string message;
  int status = ZOVOccFilletEdges(GetFactory(), _body, edges, GetJournal(), result, message);
  // Status 3 has its own error, any other non-zero status carries the modeller's message, and only
  // 0 reaches SetResult.
  if (status == 3) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "fillet"));
  if (status) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, message.c_str()));
  SetResult(result);
}

ZOVTopEdgeFillet* ZOVCreateTopEdgeFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVTopEdgeFillet(iFactory, iTopData, iBody);
}

ZOVTopEdgeFillet* ZOVCreateTopEdgeFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                         const ZOVListPtrZOVCell& iEdges, double iRadius) {
  ZOVTopEdgeFillet* op = ZOVCreateTopEdgeFillet(iFactory, iTopData, iBody);
  // An empty edge list is accepted here and makes RunOperator throw NullInput.
  if (op) op->AddRibbon(iEdges, iRadius);
  return op;
}
