#ifndef ZOVProjection_h
#define ZOVProjection_h
// Projection of a point on a curve within its limits: the feet of the perpendiculars, nearest first,
// each a new point of the factory (held by it: remove it when done) with its curve parameter. A curve
// end nearer than every foot is no projection.
// Run throws ZOVTopOpInError NullInput without point or curve.
#include <vector>

#include "ZOVGeoOperator.h"

class ZOV_EXPORT ZOVProjectionPtCrv : public ZOVGeoOperator {
 public:
  ZOVProjectionPtCrv(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, const ZOVMathPoint& iPoint,
                     ZOVCurve* iCurve);
  ~ZOVProjectionPtCrv() override;
  int GetNumberOfPoints() const { return (int)_feet.size(); }
  ZOVPoint* GetPoint(int iPosition) const;
  HRESULT GetParam(int iPosition, ZOVCrvParam& oParam) const;
  double GetDistance(int iPosition) const;

 protected:
  void RunOperator() override;

 private:
  struct Foot {
    ZOVPoint* point;
    double t, distance;
  };
  ZOVMathPoint _from;
  ZOVCurve_var _curve;
  std::vector<Foot> _feet;
};

// Null without factory, point or curve.
ZOV_EXPORT ZOVProjectionPtCrv* ZOVCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                   ZOVPoint* iPoint, ZOVCurve* iCurve);

#endif
