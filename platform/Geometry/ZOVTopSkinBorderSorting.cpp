// Border edges put in chain order.
#include "ZOVTopSkinBorderSorting.h"

#include <vector>

#include "ZOVTopOperatorErrors.h"
#include "ZOVTopPropagation.h"

// Checks the given edges, then chains them by shared vertices into one list. The run first drops
// edges that are not the body's, then tests the face condition and the vertex counts, and only
// then walks the chains. Both tests come before the first append, so a refused border leaves an
// empty result. The walks rely on the vertex test: with at most two edge ends at a vertex, the
// next edge is not ambiguous.
ZOVTopSkinBorderSorting::ZOVTopSkinBorderSorting(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                 const ZOVListPtrZOVCell& iEdges, const ZOVListPtrZOVFace& iFaces,
                                                 const ZOVListPtrZOVFace& iOtherFaces)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {
  for (ZOVCell* e : iEdges)
    if (e) _edges.Append(e);
  for (const ZOVListPtrZOVFace* list : {&iFaces, &iOtherFaces})
    for (ZOVFace* f : *list)
      if (f) _faces.Append(f);
}

ZOVTopSkinBorderSorting::~ZOVTopSkinBorderSorting() = default;

void ZOVTopSkinBorderSorting::GetSortedEdges(ZOVListPtrZOVCell& oEdges) const {
  for (ZOVCell* c : _result) oEdges.Append(c);
}

namespace {

// Null matches nothing, so an edge without vertices counts 0 at both ends and is taken in the
// closed pass as a loop of its own.
bool SameVertex(const ZOVVertex* a, const ZOVVertex* b) { return a && b && (a == b || a->IsSameCell(b)); }

}  // namespace

void ZOVTopSkinBorderSorting::RunOperator() {
  // Reset first, so a rerun that throws or returns early does not show the previous order.
  _result.RemoveAll();
  _sorted = 0;
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  std::vector<ZOVEdge*> edges;
  for (const ZOVCell_var& c : _edges)
    if (auto* e = dynamic_cast<ZOVEdge*>(c.get()); e && _body->ContainsCell(e)) {
      // A repeated edge would count its ends twice: two edges sharing a vertex, one of them listed
      // twice, would give 3 there and be refused as branching.
      bool repeated = false;
      for (ZOVEdge* k : edges) repeated = repeated || k == e;
      if (!repeated) edges.push_back(e);
    }
  if (edges.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Each edge on a given face.
  if (_faces.Size())
    for (ZOVEdge* e : edges) {
      ZOVListPtrZOVFace around;
      ZOVTopEdgeFaces(_body, e, around);
      bool onFace = false;
      for (ZOVFace* f : around)
        for (const ZOVCell_var& g : _faces) onFace = onFace || f->IsSameCell(g.get());
      if (!onFace) return;
    }
  // How many given edges meet at a vertex (a closed edge meets itself twice).
  auto meeting = [&](const ZOVVertex* v) {
    int n = 0;
    for (ZOVEdge* e : edges)
      for (int side = 0; side < 2; ++side) n += SameVertex(e->GetVertex(side), v) ? 1 : 0;
    return n;
  };
  for (ZOVEdge* e : edges)
    for (int side = 0; side < 2; ++side)
      if (meeting(e->GetVertex(side)) > 2) return;
  std::vector<bool> taken(edges.size(), false);
  auto walk = [&](size_t iFirst, const ZOVVertex* iFrom) {
    size_t at = iFirst;
    const ZOVVertex* from = iFrom;
    while (true) {
      taken[at] = true;
      _result.Append(edges[at]);
      // Leaves by the end opposite to the one the walk came in by; a closed edge has the same
      // vertex at both.
      const ZOVVertex* next = SameVertex(edges[at]->GetVertex(0), from) ? edges[at]->GetVertex(1) : edges[at]->GetVertex(0);
      size_t following = edges.size();
      for (size_t k = 0; k < edges.size() && following == edges.size(); ++k)
        if (!taken[k] && (SameVertex(edges[k]->GetVertex(0), next) || SameVertex(edges[k]->GetVertex(1), next))) following = k;
      if (following == edges.size()) return;
      at = following;
      from = next;
    }
  };
  // Open chains from their free end, in the order of their first given edge; then closed loops.
  for (bool open : {true, false})
    for (size_t i = 0; i < edges.size(); ++i) {
      if (taken[i]) continue;
      if (!open) {
        // Only loops are still untaken in this pass, so either end will do as a start.
        walk(i, edges[i]->GetVertex(0));
        continue;
      }
      // The chain of edge i: walk back to its free end first.
      for (int side = 0; side < 2; ++side) {
        // A count of 1 marks a free end. Given BC, AB, CD: BC counts 2 at both ends and is passed
        // over, AB counts 1 at A, and the walk from A appends AB, BC, CD.
        if (meeting(edges[i]->GetVertex(side)) != 1) continue;
        walk(i, edges[i]->GetVertex(side));
        break;
      }
    }
  _sorted = 1;
}

ZOVTopSkinBorderSorting* ZOVCreateSkinBorderSorting(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                    const ZOVListPtrZOVCell& iEdges, const ZOVListPtrZOVFace& iFaces,
                                                    const ZOVListPtrZOVFace& iOtherFaces) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVTopSkinBorderSorting(iFactory, iTopData, iBody, iEdges, iFaces, iOtherFaces);
}
