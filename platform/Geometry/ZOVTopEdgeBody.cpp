// Wire body from edges.
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVTopEdgeBody.h"

// Turns loose edges into one wire body. The constructor keeps the given cells of dimension 1, and
// RunOperator puts their distinct shapes in a compound, has that chained into wires and sets the
// gathered wires as the result.
ZOVTopEdgeBody::ZOVTopEdgeBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iEdges)
    : ZOVTopOperator(iFactory, iTopData) {
  for (ZOVCell* c : iEdges)
    if (c && c->GetDimension() == 1) _edges.Append(c);
}

ZOVTopEdgeBody::~ZOVTopEdgeBody() = default;

void ZOVTopEdgeBody::RunOperator() {
  BRep_Builder builder;
  TopoDS_Compound edges;
  builder.MakeCompound(edges);
  std::vector<TopoDS_Shape> seen;
  for (const ZOVCell_var& c : _edges) {
    const TopoDS_Shape& s = ZOVOccShape(c.get());
    bool twice = false;
    // IsSame ignores orientation, so an edge given once forward and once reversed enters the
    // compound once.
    for (const TopoDS_Shape& e : seen) twice = twice || e.IsSame(s);
    if (twice) continue;
    seen.push_back(s);
    builder.Add(edges, s);
  }
  if (seen.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Connected through their shared vertices, the edges themselves kept.
  std::vector<TopoDS_Shape> wires;
  ZOVOccCollectWires(edges, wires);
  // When no wire was collected, the distinct edges are gathered as they are.
  SetResult(ZOVOccCreateBody(GetFactory(), ZOVOccGather(wires.empty() ? seen : wires)));
}

ZOVTopEdgeBody* ZOVCreateTopEdgeBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iEdges) {
  return iFactory ? new ZOVTopEdgeBody(iFactory, iTopData, iEdges) : nullptr;
}
