/*
 * Runs two selections on a body by handing seed cells to the propagation functions and collecting
 * what they reach. The edge operator wraps the reached edges into a new body, which becomes its
 * result. The face operator keeps a plain list of existing cells, read back with GetFaceListResult
 * after a run. Both check in RunOperator that the seeds belong to the body, but the edge operator
 * throws on a bad seed while the face operator drops it.
 */
#include "ZOVLiveFaceOperators.h"

#include "ZOVTopCreateDomains.h"
#include "ZOVTopOperatorErrors.h"

ZOVTopEdgePropagation::ZOVTopEdgePropagation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVEdge* iEdge)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _edge(iEdge) {}

ZOVTopEdgePropagation::~ZOVTopEdgePropagation() = default;

void ZOVTopEdgePropagation::SetOption(int iIndex, int iValue) {
  if (iIndex == 1) _first = iValue;
  if (iIndex == 2) _type = iValue;
}

void ZOVTopEdgePropagation::RunOperator() {
  // Dimension 1 means an edge. The check is needed because _edge is held as a general cell, and it
  // must belong to the very body being propagated on.
  if (!_body || !_edge || _edge->GetDimension() != 1 || !_body->ContainsCell(_edge))
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVListPtrZOVCell seeds, reached;
  seeds.Append(_edge);
  ZOVTopPropagateEdges(_body, seeds, _type, reached);
  // The edges reached, as a body of their own.
  ZOVTopCreateDomains domains(GetFactory(), GetTopData(), reached);
  // The nested operator must run before its result can be taken over as this operator's own.
  domains.Run();
  SetResult(domains.GetResult());
}

ZOVTopEdgePropagation* ZOVCreateTopEdgePropagation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                   ZOVEdge* iEdge) {
  if (!iFactory || !iBody || !iEdge) return nullptr;
  return new ZOVTopEdgePropagation(iFactory, iTopData, iBody, iEdge);
}

// The factory comes from the first body, and a null body is tolerated here so that RunOperator can
// report it. Null faces are skipped, which lets the run use each start cell without a test.
ZOVGMKorvaneSelectFaceOpe::ZOVGMKorvaneSelectFaceOpe(ZOVTopData* iTopData, ZOVBody* iFirst, ZOVBody* iSecond,
                                                     ZOVGMKorvaneSelectFacePropagateMode iMode, const ZOVListPtrZOVCell& iFaces)
    : ZOVTopOperator(iFirst ? iFirst->GetFactory() : nullptr, iTopData), _first(iFirst), _second(iSecond), _mode(iMode) {
  for (ZOVCell* f : iFaces)
    if (f) _start.Append(f);
}

ZOVGMKorvaneSelectFaceOpe::~ZOVGMKorvaneSelectFaceOpe() = default;

// Appends without clearing oFaces, so results of several operators can be gathered in one list.
void ZOVGMKorvaneSelectFaceOpe::GetFaceListResult(ZOVListPtrZOVCell& oFaces) const {
  for (ZOVCell* f : _faces) oFaces.Append(f);
}

void ZOVGMKorvaneSelectFaceOpe::RunOperator() {
  _faces.RemoveAll();
  if (!_first) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVListPtrZOVCell start, reached;
  // Cells that are not faces (dimension 2) or belong to another body are left out silently.
  for (const ZOVCell_var& c : _start)
    if (c->GetDimension() == 2 && _first->ContainsCell(c)) start.Append(c);
  // Any other mode value selects the start faces themselves, with no propagation.
  if (_mode == ZOVGMKorvaneSelectFaceTangentPropagation)
    ZOVTopPropagateFaces(_first, start, reached);
  else
    reached = start;
  // The second body acts only as a filter: the face appended is the first body's cell, not the
  // match found in the second. Without a second body every reached face is kept.
  for (ZOVCell* f : reached)
    if (!_second || _second->FindSameCell(f)) _faces.Append(f);
}

ZOVGMKorvaneSelectFaceOpe* ZOVCreateLiveSelectFaceOpe(ZOVTopData* iTopData, ZOVBody* iFirst, ZOVBody* iSecond,
                                                     ZOVGMKorvaneSelectFacePropagateMode iMode, const ZOVListPtrZOVCell& iFaces) {
  if (!iFirst) return nullptr;
  return new ZOVGMKorvaneSelectFaceOpe(iTopData, iFirst, iSecond, iMode, iFaces);
}
