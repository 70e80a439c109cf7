/*
 * Turns setback requests into lengths measured from a fillet corner, orders the requests by angle
 * about that corner, and builds the corner from them. The sort finds an edge for each request,
 * takes the vertex they share and turns about the mean of the directions leaving it. Sorting is a
 * separate step: the corner is built in whatever order its list has, so a caller wanting the
 * angular order passes on the sorted list.
 */
#include "ZOVDynFilletBlendVertexSpec.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZOVTopPropagation.h"
#include "ZOVVebbDynAdvancedFillet.h"

ZOVDynFilletBlendVertexSpec::ZOVDynFilletBlendVertexSpec(ZOVCell* iCell, double iValue, int iOrientation,
                                                         double iSecondValue)
    : _cell(iCell), _value(iValue), _orientation(iOrientation), _secondValue(iSecondValue) {}

// An orientation of 0 counts as the start, here and in GetLength.
ZOVVertex* ZOVDynFilletBlendVertexSpec::GetCornerVertex() const {
  ZOVEdge* edge = GetEdge();
  return edge ? edge->GetVertex(_orientation >= 0 ? 0 : 1) : nullptr;
}

double ZOVDynFilletBlendVertexSpec::GetLength() const {
  ZOVEdge* edge = GetEdge();
  if (!edge) return _value;
  // The ratio runs from the edge's start, so it is turned round when the corner is at the end:
  // 0.25 on an edge of length 40 gives 10 for orientation 1 and 30 for -1.
  const double ratio = _orientation >= 0 ? _value : 1.0 - _value;
  return ratio * edge->GetLength();
}

ZOVDynFilletBlendVertexSpec* ZOVCreateDynFilletBlendVertexSpec(ZOVCell* iCell, double iValue, int iOrientation,
                                                               double iSecondValue) {
  return iCell ? new ZOVDynFilletBlendVertexSpec(iCell, iValue, iOrientation, iSecondValue) : nullptr;
}

// ---------------------------------------------------------------------------------------------

ZOVSortBlendVertexSpecs::ZOVSortBlendVertexSpecs(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                 const ZOVListPtrZOVDynFilletBlendVertexSpec& iSpecs,
                                                 const ZOVListPtrZOVTopPropagationEdge& iPropagations)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _specs(iSpecs), _propagations(iPropagations) {}

ZOVSortBlendVertexSpecs::~ZOVSortBlendVertexSpecs() = default;

// Appends without clearing, so a list that already has entries keeps them in front.
void ZOVSortBlendVertexSpecs::GetResult(int& oSorted, ZOVListPtrZOVDynFilletBlendVertexSpec& oSpecs) const {
  oSorted = _vertex ? 1 : 0;
  for (ZOVDynFilletBlendVertexSpec* s : _sorted) oSpecs.Append(s);
}

namespace {

// The vertex both ends of the edges share, every edge meeting it; null when there is none.
ZOVVertex* CommonVertex(const std::vector<ZOVEdge*>& iEdges) {
  // Only the first edge's two ends can be common to all, so testing those is enough. The list must
  // not be empty; if both ends qualify, the start wins.
  for (int side = 0; side < 2; ++side) {
    ZOVVertex* v = iEdges.front()->GetVertex(side);
    if (v && std::all_of(iEdges.begin(), iEdges.end(), [v](ZOVEdge* e) { return e->GetVertex(0) == v || e->GetVertex(1) == v; }))
      return v;
  }
  return nullptr;
}

// The unit direction in which the edge leaves the vertex.
ZOVMathVector Leaving(ZOVEdge* iEdge, ZOVVertex* iVertex) {
  // The derivative follows the edge from start to end, so at the end vertex it points into the
  // corner and is negated.
  ZOVCrvParam start, end;
  iEdge->GetVerticesParams(start, end);
  const bool fromStart = iEdge->GetVertex(0) == iVertex;
  ZOVMathVector t = iEdge->EvalFirstDeriv(fromStart ? start : end, 1);
  return fromStart ? t : -t;
}

}  // namespace

void ZOVSortBlendVertexSpecs::RunOperator() {
  // Cleared before any early return, so a run that cannot sort reports flag 0 and not the order of
  // the run before.
  _sorted = ZOVListPtrZOVDynFilletBlendVertexSpec();
  _vertex = nullptr;
  if (_specs.Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  std::vector<ZOVEdge*> edges;
  for (int i = 1; i <= _specs.Size(); ++i) {
    ZOVDynFilletBlendVertexSpec* spec = _specs[i];
    ZOVEdge* edge = spec ? spec->GetEdge() : nullptr;
    // Requests and propagations are matched by rank from 1; the propagation list may be shorter or
    // hold nulls.
    if (!edge && i <= _propagations.Size() && _propagations[i]) {
      ZOVListPtrZOVCell chain;
      _propagations[i]->GetResult(chain);
      if (chain.Size()) edge = dynamic_cast<ZOVEdge*>(chain[1]);
    }
    if (!edge) return;
    edges.push_back(edge);
  }
  ZOVVertex* corner = CommonVertex(edges);
  if (!corner) return;
  std::vector<ZOVMathVector> leaving;
  ZOVMathVector axis(0, 0, 0);
  for (ZOVEdge* e : edges) {
    leaving.push_back(Leaving(e, corner));
    axis = axis + leaving.back();
  }
  const double norm = axis.Norm();
  // Directions that cancel give no axis, such as two edges leaving in exactly opposite ways.
  if (!(norm > 1e-9)) return;
  axis = axis / norm;
  // Angles about the axis from the first request's direction, projected across the axis.
  auto across = [&axis](const ZOVMathVector& v) { return v - (v * axis) * axis; };
  const ZOVMathVector u = across(leaving.front());
  // A first direction along the axis has no angle to count from. A single request always ends
  // here, its axis being its own direction.
  if (!(u.Norm() > 1e-9)) return;
  // As long as u and square to it, so atan2 needs no scaling. For edges leaving along x, y and z
  // in that order, the angles are 0, 120 and -120 degrees, the last becoming 240.
  const ZOVMathVector w = axis ^ u;
  std::vector<std::pair<double, int>> order;
  const double twoPi = 2.0 * std::acos(-1.0);
  for (size_t k = 0; k < leaving.size(); ++k) {
    const ZOVMathVector p = across(leaving[k]);
    double a = std::atan2(p * w, p * u);
    if (a < 0.0) a += twoPi;
    // The first angle is forced to 0, since rounding could make it slightly negative and send it
    // to the end. Equal angles fall back on the rank, which keeps the caller's order.
    order.push_back({k == 0 ? 0.0 : a, static_cast<int>(k) + 1});
  }
  std::stable_sort(order.begin(), order.end());
  for (const auto& o : order) _sorted.Append(_specs[o.second]);
  _vertex = corner;
}

ZOVSortBlendVertexSpecs* ZOVCreateSortBlendVertexSpecs(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                       const ZOVListPtrZOVDynFilletBlendVertexSpec& iSpecs,
                                                       const ZOVListPtrZOVTopPropagationEdge& iPropagations) {
  return iFactory ? new ZOVSortBlendVertexSpecs(iFactory, iTopData, iBody, iSpecs, iPropagations) : nullptr;
}

// ---------------------------------------------------------------------------------------------

ZOVDynFilletBlendVertex* ZOVCreateDynFilletBlendVertex(int iSpecMode, const ZOVListPtrZOVDynFilletBlendVertexSpec& iSpecs) {
  // Stays null when no request lies on an edge; the corner is still made, with its setbacks on the
  // reference cells.
  ZOVCell* vertex = nullptr;
  int count = 0;
  for (ZOVDynFilletBlendVertexSpec* s : iSpecs) {
    if (!s) continue;
    ++count;
    if (!vertex) vertex = s->GetCornerVertex();
  }
  if (count == 0) return nullptr;
  auto* corner = new ZOVDynFilletBlendVertex(vertex);
  corner->SetSpecMode(iSpecMode);
  for (ZOVDynFilletBlendVertexSpec* s : iSpecs)
    if (s) corner->AddSetback(s->GetCell(), s->GetLength());
  return corner;
}
