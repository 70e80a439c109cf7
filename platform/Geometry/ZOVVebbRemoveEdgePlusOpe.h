#ifndef ZOVVebbRemoveEdgePlusOpe_h
#define ZOVVebbRemoveEdgePlusOpe_h
// Edges taken out of a solid: the two faces of each edge, when they lie on one surface, become one
// face. An edge between faces on different surfaces (a convex or concave edge) stays and is listed
// after the run as not removed.
// The other edges of the merged faces always stay as they are (keep edges); not honoured, recorded
// in GetUnhonouredOptions: merging the edges of a merged face that continue each other.
// Run throws ZOVTopOpInError NullInput for a body without solid, ZOVTopOpIntError ModellerFailure /
// InvalidResult when the modeller fails or makes no valid solid.
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVVebbRemoveEdgePlusOpe : public ZOVTopOperator {
 public:
  ZOVVebbRemoveEdgePlusOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVVebbRemoveEdgePlusOpe() override;

  void AddEdgeToRemove(ZOVEdge* iEdge);
  void SetKeepEdges(int) {}
  void SetMergeEdges(int iMerge);
  // The edges given that the last run did not remove, in the order given.
  void GetEdgesNotRemoved(ZOVListPtrZOVEdge& oEdges) const;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  std::vector<ZOVCell_var> _edges, _left;
};

// Null without factory or body.
ZOV_EXPORT ZOVVebbRemoveEdgePlusOpe* ZOVVebbCreateRemoveEdgePlusOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                    ZOVBody* iBody);

#endif
