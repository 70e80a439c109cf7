#ifndef ZOVTopPropagation_h
#define ZOVTopPropagation_h
// Queries on the faces and edges of a body, and the propagation-edge operator.
//
// Sharpness: an edge between two faces is sharp when, at some point along it, the outward normals of
// the two faces (each taken with the face's own orientation) make an angle above the tolerance. It is
// smooth (tangent) when they agree everywhere.
//
// Edge propagation (types):
//   0  the seeds alone (no propagation)
//   1  tangency: from each seed, through each end vertex, to the one edge of the body that leaves the
//      vertex tangent to the edge it arrives by (within the angular tolerance of application 1);
//      several tangent candidates, or a limiting edge, stop the chain there.
// Face propagation: the faces reached from the given ones through smooth edges.
// Boundary of faces: the edges that bound exactly one face of the set, in face order.
//
// Lists of cells are appended to; the cells are the body's (no reference added).
#include "ZOVTopOperator.h"

class ZOVTopData;

// 1 sharp, 0 smooth, -1 when it cannot be told (the edge does not bound both faces, a face has no
// surface, or the edge has no curve). iAngularTolerance in radians.
ZOV_EXPORT int ZOVTopEdgeSharpness(const ZOVEdge* iEdge, const ZOVFace* iFace1, const ZOVFace* iFace2,
                                   double iAngularTolerance, ZOVTopData* iTopData = nullptr);
// The faces of the body that the edge bounds (its neighbour faces), without duplicates.
ZOV_EXPORT void ZOVTopEdgeFaces(const ZOVBody* iBody, const ZOVEdge* iEdge, ZOVListPtrZOVFace& oFaces);
// Edge propagation of seed edges (cells of the body; other cells are ignored) by type; seeds first,
// then the propagated edges in the order walked. Limiting edges are neither added nor crossed.
ZOV_EXPORT void ZOVTopPropagateEdges(const ZOVBody* iBody, const ZOVListPtrZOVCell& iSeeds, int iType,
                                     ZOVListPtrZOVCell& oEdges, const ZOVListPtrZOVCell* iLimits = nullptr);
// Faces reached from the given faces through smooth edges (the given faces first).
ZOV_EXPORT void ZOVTopPropagateFaces(const ZOVBody* iBody, const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVCell& oFaces);
// Edges bounding exactly one face of the set.
ZOV_EXPORT void ZOVTopBoundaryEdges(const ZOVBody* iBody, const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVCell& oEdges);

// The propagation-edge operator: the result is a list of cells, not a body (GetResult gives null).
// Run throws ZOVTopOpInError NullInput without a body or a seed edge of it.
class ZOV_EXPORT ZOVTopPropagationEdge : public ZOVTopOperator {
 public:
  ZOVTopPropagationEdge(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVCell& iSeeds,
                     int iType);
  ~ZOVTopPropagationEdge() override;
  int GetType() const { return _type; }
  // Edges beyond which the propagation does not go.
  void SetLimitingEdges(const ZOVListPtrZOVCell& iLimits);
  // The cells of the last run, appended (no reference added).
  void GetResult(ZOVListPtrZOVCell& oCells) const;
  using ZOVTopOperator::GetResult;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVListVal<ZOVCell_var> _seeds, _limits;
  int _type;
  ZOVListPtrZOVCell _cells;
};

// Null when the factory or the body is missing. iLimits may be null.
ZOV_EXPORT ZOVTopPropagationEdge* ZOVCreatePropagationEdge(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                        const ZOVListPtrZOVCell& iSeeds, int iType,
                                                        const ZOVListPtrZOVCell* iLimits = nullptr);

// The face-propagation operator: the faces reached from the given ones through smooth edges, the
// given faces first (GetResult gives null as a body). Run throws ZOVTopOpInError NullInput without a
// body or a given face of it.
class ZOV_EXPORT ZOVPropagationFace : public ZOVTopOperator {
 public:
  ZOVPropagationFace(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVFace& iFaces);
  ~ZOVPropagationFace() override;
  // The faces of the last run, appended (no reference added).
  void GetResult(ZOVListPtrZOVFace& oFaces) const;
  using ZOVTopOperator::GetResult;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVListVal<ZOVCell_var> _seeds;
  ZOVListPtrZOVCell _cells;
};

// Null when the factory or the body is missing.
ZOV_EXPORT ZOVPropagationFace* ZOVCreatePropagationFace(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                        const ZOVListPtrZOVFace& iFaces);

#endif
