#ifndef ZOVAutoPartitioning_h
#define ZOVAutoPartitioning_h
// Automatic partitioning of volumes of a body, without a splitting skin: each volume given is divided
// by the planes of the planar faces that meet along its concave edges (the planes extended across
// the volume), so that no piece keeps a concave edge between planar faces. The other volumes of the
// body are kept whole. Every piece is a solid of the result.
// Journal: as ZOVDynSplit (cut cells 23/24 items, section cells 21 items).
// Run throws ZOVTopOpInError NullInput without solid, for a volume not of the body, and EmptyResult
// when no volume given has a concave edge between planar faces (nothing to divide).
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVAutoPartitioning : public ZOVTopOperator {
 public:
  ZOVAutoPartitioning(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVCell& iVolumes);
  ~ZOVAutoPartitioning() override;
  // The number of solids of the result.
  int GetPieceCount() const { return _pieces; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  std::vector<ZOVCell_var> _volumes;
  int _pieces = 0;
};

// Null without factory, body or volume.
ZOV_EXPORT ZOVAutoPartitioning* ZOVVebbCreatelsoAutoPartitioningOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                   ZOVBody* iBody, const ZOVListPtrZOVCell& iVolumes);

#endif
