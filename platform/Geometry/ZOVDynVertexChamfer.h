#ifndef ZOVDynVertexChamfer_h
#define ZOVDynVertexChamfer_h
// Vertex chamfer: the corner of a solid at a vertex cut off by the plane through the points at the
// setback distances from the vertex along three of its edges. With a bevel length the three edges
// are bevelled too (equal legs, or the two legs or length and angle of SetBevel), so the corner and
// the edges meeting there come out chamfered in one run. The vertex and edges may be cells of an
// earlier body of the same part (the corner as it was before an earlier corner of the same chamfer
// was cut): their geometry gives the setback points, and what is left of each edge in the operator's
// body is bevelled (nothing of an edge an earlier corner bevelled away). The bevels are made before
// the cut; where the modeller cannot bevel so, on what is left after the cut, up to the cut face.
//
// Journal: the bevel faces created (21) from their edges, the cut face created (21) from the vertex,
// trimmed faces modified, cut-away cells deleted.
//
// Errors: no vertex, not exactly three edges, distances not one per edge or not above 0, an edge that
// does not end at the vertex or is shorter than its distance, three points in a line, a bevel length
// below 0, a second leg not above 0 or an angle not in ]0, 90[, a bevelled edge of no body or whose
// first leg's face is not along what is left of it: ZOVTopOpInError 6113; bevels the modeller cannot make:
// ZOVTopOpInError 6111; a cut that removes nothing (without bevels; bevels reaching past the setbacks
// are the result alone) or everything: ZOVTopOpInError 7505
// ("TopOpInAllTopo_ERR_7505"); a modeller exception or an invalid result: ZOVTopOpIntError.
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVDynVertexChamfer : public ZOVTopOperator {
 public:
  ZOVDynVertexChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVDynVertexChamfer() override;
  // The corner: its vertex, its edges and one distance per edge, in the same order.
  void SetVertexData(ZOVVertex* iVertex, const ZOVListPtrZOVEdge& iEdges, const std::vector<double>& iDistances);
  // The legs of the bevel of the corner's edges; 0 (the default) bevels none.
  void SetBevelLength(double iLength) {
    _bevel = iLength;
    _second = iLength;
    _angle = 0;
  }
  // A bevel of two legs (iAngle 0: iSecond is the second length) or of a length and an angle in
  // degrees (iAngle 1, above 0 and below 90). The first leg lies on each edge's face that it shares
  // with the next edge of the corner (the last edge's with the first), so the corner turns one way.
  void SetBevel(double iFirst, double iSecond, int iAngle) {
    _bevel = iFirst;
    _second = iSecond;
    _angle = iAngle ? 1 : 0;
  }
  double GetBevelLength() const { return _bevel; }
  double GetBevelSecondValue() const { return _second; }
  int IsBevelAngle() const { return _angle; }
  ZOVVertex* GetVertex() const { return _vertex; }
  const ZOVListPtrZOVEdge& GetEdges() const { return _edges; }
  const std::vector<double>& GetDistances() const { return _distances; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVVertex_var _vertex;
  ZOVListPtrZOVEdge _edges;
  ZOVListVal<ZOVEdge_var> _held;
  std::vector<double> _distances;
  double _bevel = 0.0, _second = 0.0;
  int _angle = 0;
};

// Null without factory or body.
ZOV_EXPORT ZOVDynVertexChamfer* ZOVCreateDynVertexChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);

#endif
