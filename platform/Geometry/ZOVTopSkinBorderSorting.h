#ifndef ZOVTopSkinBorderSorting_h
#define ZOVTopSkinBorderSorting_h
// The border-sorting operator: edges of a body put in chain order, following the vertices shared by
// two given edges. Open chains first, each from the free end (met by no other given edge) of its end
// edge given first; then closed loops, each from its first given edge.
//
// The edges sort only when each bounds a face of the given faces (either list; no condition when
// both are empty) and no vertex is shared by more than two of them (a branching border): otherwise
// the run leaves no sorted result (HasSortedEdges 0). Run throws ZOVTopOpInError NullInput without
// a body or an edge of it.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopSkinBorderSorting : public ZOVTopOperator {
 public:
  ZOVTopSkinBorderSorting(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVCell& iEdges,
                          const ZOVListPtrZOVFace& iFaces, const ZOVListPtrZOVFace& iOtherFaces);
  ~ZOVTopSkinBorderSorting() override;
  int HasSortedEdges() const { return _sorted; }
  // The sorted edges of the last run, appended (no reference added); nothing without a sorted result.
  void GetSortedEdges(ZOVListPtrZOVCell& oEdges) const;
  using ZOVTopOperator::GetResult;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVListVal<ZOVCell_var> _edges, _faces;
  ZOVListPtrZOVCell _result;
  int _sorted = 0;
};

// Null without factory or body.
ZOV_EXPORT ZOVTopSkinBorderSorting* ZOVCreateSkinBorderSorting(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                               ZOVBody* iBody, const ZOVListPtrZOVCell& iEdges,
                                                               const ZOVListPtrZOVFace& iFaces,
                                                               const ZOVListPtrZOVFace& iOtherFaces);

#endif
