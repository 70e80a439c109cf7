#ifndef ZOVTopEdgeBody_h
#define ZOVTopEdgeBody_h
// A wire body from edges of bodies: the edges themselves (same cells, same tags), edges that share a
// vertex gathered in one wire, the others each in a wire of its own. The journal gets no item.
// Intersected with a skin (ZOVTopIntersect), such a body gives the vertices where its edges cross it.
// Run throws ZOVTopOpInError NullInput without an edge.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopEdgeBody : public ZOVTopOperator {
 public:
  ZOVTopEdgeBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iEdges);
  ~ZOVTopEdgeBody() override;

 protected:
  void RunOperator() override;

 private:
  ZOVListVal<ZOVCell_var> _edges;
};

// Null without factory. Cells that are not edges are ignored.
ZOV_EXPORT ZOVTopEdgeBody* ZOVCreateTopEdgeBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                const ZOVListPtrZOVCell& iEdges);

#endif
