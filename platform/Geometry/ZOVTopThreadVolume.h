#ifndef ZOVTopThreadVolume_h
#define ZOVTopThreadVolume_h
// The volume of a threaded zone: a closed polygon in a half-plane bounded by an axis, turned a full
// turn about that axis. The corners are given as (radial, axial) coordinates in the axis system: the
// radial one along its first direction, the axial one along its third, both from its origin.
//
// The polygon closes from its last corner to its first; corners closer than the length tolerance to
// the previous one are dropped. Fewer than three corners left, or a corner on the far side of the
// axis, fail the run with EmptyProfile / WireSelfCrossing. The result is one solid; the run writes
// no journal (the volume is an analysis body, never named).
#include <utility>
#include <vector>

#include "ZOVMathAxis.h"
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopThreadVolume : public ZOVTopOperator {
 public:
  ZOVTopThreadVolume(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathAxis& iAxis,
                     const std::vector<std::pair<double, double>>& iCorners);

 protected:
  void RunOperator() override;

 private:
  ZOVMathAxis _axis;
  std::vector<std::pair<double, double>> _corners;
};

ZOV_EXPORT ZOVTopThreadVolume* ZOVCreateTopThreadVolume(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                       const ZOVMathAxis& iAxis,
                                                       const std::vector<std::pair<double, double>>& iCorners);

#endif
