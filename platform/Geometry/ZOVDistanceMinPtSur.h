#ifndef ZOVDistanceMinPtSur_h
#define ZOVDistanceMinPtSur_h
// Minimum distance from a point to a surface within limits (the surface's own unless others are
// given), or to a face's domain when a face is given. The result: the distance, the nearest point (a
// new point of the factory, held by it: remove it when done) and its surface parameter.
// Run throws ZOVTopOpInError NullInput without point or surface; ZOVTopOpIntError when no nearest
// point is found.
#include "ZOVGeoOperator.h"

class ZOV_EXPORT ZOVDistanceMinPtSur : public ZOVGeoOperator {
 public:
  ZOVDistanceMinPtSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, const ZOVMathPoint& iPoint,
                      ZOVSurface* iSurface, const ZOVSurLimits* iLimits, ZOVCell* iFace);
  ~ZOVDistanceMinPtSur() override;
  double GetDistance() const { return _distance; }
  ZOVPoint* GetPoint() const { return _point; }
  int GetPointOnSurface(ZOVSurParam& oParam, ZOVSurface*& oSurface) const;

 protected:
  void RunOperator() override;

 private:
  ZOVMathPoint _from;
  ZOVSurface_var _surface;
  ZOVSurLimits _limits;
  ZOVCell_var _face;
  double _distance = 0.0;
  ZOVPoint* _point = nullptr;
  ZOVSurParam _param;
};

// Skill values are accepted for compatibility. Null without factory, point or surface. A face, when
// given, restricts the search to its domain (the surface being the face's).
ZOV_EXPORT ZOVDistanceMinPtSur* ZOVCreateDistanceMin(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                     ZOVPoint* iPoint, ZOVSurface* iSurface,
                                                     const ZOVSurLimits* iLimits = nullptr, ZOVCell* iFace = nullptr,
                                                     int iSkill = 1);

#endif
