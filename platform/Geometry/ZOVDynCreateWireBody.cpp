/*
 * Runs the edge-body operator on the given cells, provided at least one of them is an edge.
 */
#include "ZOVDynCreateWireBody.h"

#include <memory>

#include "ZOVTopData.h"
#include "ZOVTopEdgeBody.h"

ZOVBody* ZOVDynCreateWireBody(ZOVGeoFactory* iFactory, const ZOVListPtrZOVCell& iEdges) {
  int edges = 0;
  for (ZOVCell* c : iEdges) edges += c && c->GetDimension() == 1 ? 1 : 0;
  if (!iFactory || !edges) return nullptr;
  // Declared before the operator that takes its address, so it is destroyed after it.
  ZOVTopData data;
  std::unique_ptr<ZOVTopEdgeBody> wire(ZOVCreateTopEdgeBody(iFactory, &data, iEdges));
  return ZOVRunForHeldResult(wire.get());
}
