#ifndef ZOVTopRegularize_h
#define ZOVTopRegularize_h
// Regularisation of the wire part of a body: what is left is a clean graph of edges.
//   - vertices closer than the length tolerance (application 2) become one vertex;
//   - an edge shorter than the tolerance is dropped;
//   - an edge is split where a vertex of another edge (or an isolated vertex) lies inside it (a T
//     junction), so that edges meet at vertices only; crossing edges are NOT split (a crossing stays
//     for ZOVWireIntersectionChecker to find);
//   - an edge lying on another one with the same ends (a duplicate) is dropped;
//   - the edges are gathered by connection into one wire domain each (a chain in order when the edges
//     form a chain, else all edges of the connected part in one wire, which is then not closed);
//   - an isolated vertex stays a point domain unless it lies on an edge (it then splits it).
// Face, shell and solid domains are carried over unchanged. Edges and vertices left as they were keep
// their tags; an edge that is rebuilt (new end vertex or split) is reported modified from the input
// edge it comes from. Dropped cells get no item.
// Run throws ZOVTopOpInError NullInput without a body.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopRegularize : public ZOVTopOperator {
 public:
  ZOVTopRegularize(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
};

// Null without factory or body.
ZOV_EXPORT ZOVTopRegularize* ZOVCreateTopRegularize(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);

#endif
