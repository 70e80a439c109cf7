#ifndef ZOVVebbProjection_h
#define ZOVVebbProjection_h
// Projection of a point on a surface within the surface's limits: normal to the surface without
// direction, else along the direction (both ways). The results, nearest first: their number, the
// distance from the point to each, and each projected point's parameter.
// Run throws ZOVTopOpInError NullInput without point or surface. No projection is no error: the
// operator then reports no result.
#include "ZOVGeoOperator.h"
#include "ZOVMathDirection.h"

#include <vector>

class ZOV_EXPORT ZOVVebbProjectionPtSur : public ZOVGeoOperator {
 public:
  ZOVVebbProjectionPtSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, const ZOVMathPoint& iPoint,
                         ZOVSurface* iSurface, const ZOVMathDirection* iDirection);
  ~ZOVVebbProjectionPtSur() override;
  int GetNumberOfResults() const { return static_cast<int>(_results.size()); }
  // Of the iRank-th result (1 the nearest); 0 / the origin for a rank without result.
  double GetDistance(int iRank = 1) const;
  ZOVMathPoint GetPoint(int iRank = 1) const;
  ZOVSurParam GetParam(int iRank = 1) const;

 protected:
  void RunOperator() override;

 private:
  struct Result {
    double distance;
    ZOVMathPoint point;
    ZOVSurParam param;
  };
  ZOVMathPoint _from;
  ZOVSurface_var _surface;
  bool _hasDirection = false;
  ZOVMathDirection _direction;
  std::vector<Result> _results;
};

// The skill value is accepted for compatibility (one algorithm). Null without factory, point or surface.
ZOV_EXPORT ZOVVebbProjectionPtSur* ZOVVebbCreateProjection(ZOVGeoFactory* iFactory,
                                                          ZOVSoftwareConfiguration* iConfiguration, ZOVPoint* iPoint,
                                                          ZOVSurface* iSurface, const ZOVMathDirection* iDirection,
                                                          int iSkill = 0);

#endif
