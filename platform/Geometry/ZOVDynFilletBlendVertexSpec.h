#ifndef ZOVDynFilletBlendVertexSpec_h
#define ZOVDynFilletBlendVertexSpec_h
// The setbacks of a fillet corner as its caller states them, their ordering about the corner, and the
// corner (ZOVDynFilletBlendVertex) made from them.
//
//   ZOVListPtrZOVDynFilletBlendVertexSpec requests;              // one per setback, the caller's
//   requests.Append(ZOVCreateDynFilletBlendVertexSpec(edge, 0.25, 1, 0.0));
//   std::unique_ptr<ZOVSortBlendVertexSpecs> sort(ZOVCreateSortBlendVertexSpecs(f, data, body, requests, chains));
//   sort->Run();
//   int sorted = 0; ZOVListPtrZOVDynFilletBlendVertexSpec order;
//   sort->GetResult(sorted, order);                           // the same requests, about the corner
//   ZOVDynFilletBlendVertex* corner = ZOVCreateDynFilletBlendVertex(0, sorted ? order : requests);
//
// A request is measured on an edge of the corner (the value a ratio along the edge from its start, the
// orientation 1 when the edge starts at the corner and -1 when it ends there) or on a reference cell
// (the value a distance from it). The corner copies what it needs: the requests may go once it is made.
#include "ZOVTopOperator.h"
#include "ZOVTopology.h"

class ZOVDynFilletBlendVertex;
class ZOVTopPropagationEdge;

class ZOV_EXPORT ZOVDynFilletBlendVertexSpec {
 public:
  ZOVDynFilletBlendVertexSpec(ZOVCell* iCell, double iValue, int iOrientation, double iSecondValue);
  ZOVCell* GetCell() const { return _cell.get(); }
  double GetValue() const { return _value; }
  int GetOrientation() const { return _orientation; }
  double GetSecondValue() const { return _secondValue; }
  // The cell as an edge (null for a reference cell that is not one).
  ZOVEdge* GetEdge() const { return dynamic_cast<ZOVEdge*>(_cell.get()); }
  // The corner end of the edge: its start for orientation 1, its end otherwise; null without edge.
  ZOVVertex* GetCornerVertex() const;
  // The setback's length from the corner: the ratio's share of the edge from the corner end, or the
  // distance of a reference cell.
  double GetLength() const;

 private:
  ZOVCell_var _cell;
  double _value;
  int _orientation;
  double _secondValue;
};
typedef ZOVListPtr<ZOVDynFilletBlendVertexSpec> ZOVListPtrZOVDynFilletBlendVertexSpec;
typedef ZOVListPtr<ZOVTopPropagationEdge> ZOVListPtrZOVTopPropagationEdge;

// Null without a cell.
ZOV_EXPORT ZOVDynFilletBlendVertexSpec* ZOVCreateDynFilletBlendVertexSpec(ZOVCell* iCell, double iValue, int iOrientation,
                                                                         double iSecondValue);

// Orders the requests of one corner about it. Each request's edge is its cell, else the seed of the
// propagation of the same rank (its chain, run). The corner is the vertex every edge ends at; the requests
// are turned about the mean of the edges' directions leaving it, from the first request on. The result is
// not sorted (flag 0, the list empty) when an edge is missing, the edges share no vertex, or their
// directions span no turn. The run throws ZOVTopOpInError NullInput without requests.
class ZOV_EXPORT ZOVSortBlendVertexSpecs : public ZOVTopOperator {
 public:
  ZOVSortBlendVertexSpecs(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                          const ZOVListPtrZOVDynFilletBlendVertexSpec& iSpecs,
                          const ZOVListPtrZOVTopPropagationEdge& iPropagations);
  ~ZOVSortBlendVertexSpecs() override;
  // The flag (1 sorted) and the sorted requests (appended; the caller's objects, not copied).
  void GetResult(int& oSorted, ZOVListPtrZOVDynFilletBlendVertexSpec& oSpecs) const;
  using ZOVTopOperator::GetResult;
  // The corner found by the last run (null when not sorted).
  ZOVVertex* GetVertex() const { return _vertex; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVListPtrZOVDynFilletBlendVertexSpec _specs;
  ZOVListPtrZOVTopPropagationEdge _propagations;
  ZOVListPtrZOVDynFilletBlendVertexSpec _sorted;
  ZOVVertex* _vertex = nullptr;
};

// Null without factory.
ZOV_EXPORT ZOVSortBlendVertexSpecs* ZOVCreateSortBlendVertexSpecs(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                  ZOVBody* iBody,
                                                                  const ZOVListPtrZOVDynFilletBlendVertexSpec& iSpecs,
                                                                  const ZOVListPtrZOVTopPropagationEdge& iPropagations);

// The corner of the requests in their order (mode kept for the modeller; 0 the usual one): its vertex the
// corner end of the first request on an edge, a setback per request on its cell with its length. Null without
// requests. The caller owns it.
ZOV_EXPORT ZOVDynFilletBlendVertex* ZOVCreateDynFilletBlendVertex(int iSpecMode,
                                                                  const ZOVListPtrZOVDynFilletBlendVertexSpec& iSpecs);

#endif
