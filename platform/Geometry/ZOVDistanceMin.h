#ifndef ZOVDistanceMin_h
#define ZOVDistanceMin_h
// Minimum distance from a point to a curve within limits (the curve's own limits unless others are
// given). The result: the distance, the nearest point of the curve (a new point of the factory, held by
// it: remove it when done), its parameter, and the curve.
// Run throws ZOVTopOpInError NullInput without point or curve; ZOVTopOpIntError when no nearest point
// is found.
#include "ZOVGeoOperator.h"

class ZOV_EXPORT ZOVDistanceMinPtCrv : public ZOVGeoOperator {
 public:
  ZOVDistanceMinPtCrv(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, const ZOVMathPoint& iPoint,
                      ZOVCurve* iCurve, const ZOVCrvLimits* iLimits);
  ~ZOVDistanceMinPtCrv() override;
  double GetDistance() const { return _distance; }
  // The nearest point (held by the factory; null before a run), its parameter and curve.
  ZOVPoint* GetPoint() const { return _point; }
  int GetPointOnCurve(ZOVCrvParam& oParam, ZOVCurve*& oCurve) const;

 protected:
  void RunOperator() override;

 private:
  ZOVMathPoint _from;
  ZOVCurve_var _curve;
  ZOVCrvLimits _limits;
  double _distance = 0.0;
  ZOVPoint* _point = nullptr;
  ZOVCrvParam _param;
};

// Skill values are accepted for compatibility (one algorithm). Null without factory, point or curve.
ZOV_EXPORT ZOVDistanceMinPtCrv* ZOVCreateDistanceMin(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                     ZOVPoint* iPoint, ZOVCurve* iCurve,
                                                     const ZOVCrvLimits* iLimits = nullptr, int iSkill = 1);

#endif
