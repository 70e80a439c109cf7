#ifndef ZOVVebbDistanceMinTopo_h
#define ZOVVebbDistanceMinTopo_h
// Minimum distance between two bodies, and where it is reached on each: the nearest point and the cell
// that carries it (the vertex, else the edge, else the face, of the lowest dimension found there).
// Mode 0 finds the distance and the points; mode 1 also the cells.
// Run throws ZOVTopOpInError NullInput for a missing or empty body; ZOVTopOpIntError when the modeller
// finds no distance.
#include "ZOVGeoOperator.h"

class ZOV_EXPORT ZOVVebbDistanceMinTopo : public ZOVGeoOperator {
 public:
  ZOVVebbDistanceMinTopo(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVBody* iFirst,
                         ZOVBody* iSecond, int iMode);
  ~ZOVVebbDistanceMinTopo() override;
  double GetDistance() const { return _distance; }
  // Of the first (1) or the second (2) body; null (no reference added) without a run in mode 1.
  ZOVCell* GetNearestCell(int iBody) const;
  ZOVMathPoint GetNearestPoint(int iBody) const;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _bodies[2];
  int _mode = 0;
  double _distance = 0.0;
  ZOVCell* _cells[2] = {nullptr, nullptr};
  ZOVMathPoint _points[2];
};

// Null without factory or body.
ZOV_EXPORT ZOVVebbDistanceMinTopo* ZOVVebbCreateDistanceMinTopo(ZOVGeoFactory* iFactory,
                                                                 ZOVSoftwareConfiguration* iConfiguration,
                                                                 ZOVBody* iFirst, ZOVBody* iSecond, int iMode);

#endif
